/* The yardstick of the session benchmark: a static C program that does the system
   calls a one-calculation session of the calculator must do and nothing else. It
   reads the keys "600\r3\r" one byte at a time, writes the transcript in four pieces
   (the header and prompt, the results and the correction prompt, the amount, the last
   row) and the record of 20 lines to dedazovo.dat, one write per line. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

static void read_until_enter(void) {
  char byte = 0;
  while (read(0, &byte, 1) == 1 && byte != '\r') {
  }
}

int main(void) {
  static char rows[2048];
  memset(rows, ' ', sizeof rows);
  const int file = open("dedazovo.dat", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
  if (file < 0) return 1;
  (void)write(1, rows, 6 * 77);
  read_until_enter();
  for (int line = 0; line < 20; ++line) {
    static const char record_line[] = "   Ergebnis Mittelpigment: X opt =  48.01398 \r\n";
    (void)write(file, record_line, sizeof record_line - 1);
  }
  (void)write(1, rows, 24 * 77);
  char key = 0;
  (void)read(0, &key, 1);
  (void)write(1, rows, 2);
  read_until_enter();
  (void)write(1, rows, 2 * 77);
  close(file);
  return 0;
}
