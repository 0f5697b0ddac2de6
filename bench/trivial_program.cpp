// The yardstick of the session benchmark: a C++ program that starts and ends.
int main() { return 0; }
