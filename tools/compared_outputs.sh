# Sourced by the scripts that compare two builds: the bases they compare on, and the
# verdict on one output.

compared_bases=("--observer 1931 --illuminant E" "--observer 1931 --illuminant D65"
                "--observer 1964 --illuminant F11" "--observer 2015-2 --illuminant A")

# Where a basis's table begins: its observer's data begin at 390 nm on 2015, at 360 nm
# on the others.
table_start() {  # basis
  if [[ $1 == *2015* ]]; then echo 390; else echo 360; fi
}

# Says whether the two files hold the same bytes, and sets status=1 when they differ.
same_or_differ() {  # old file, new file, what they are
  local verdict=same
  cmp -s "$1" "$2" || { verdict=DIFFER; status=1; }
  printf '%-6s %10d bytes %6d lines  %s\n' "$verdict" "$(wc -c <"$2")" "$(wc -l <"$2")" "$3"
}
