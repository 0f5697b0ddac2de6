# Bash completion of optcolour: the modes, each mode's options and the values they take.
# It needs bash alone, not the bash-completion package's helpers, so that it also works
# when sourced by hand:  . completion/optcolour.bash
#
#   optcolour <Tab>                  -> cusps inside limits plot solid table
#   optcolour table --f<Tab>         -> --format
#   optcolour --observer <Tab>       -> 1931 1964 2 10 2015-2 2015-10
#   optcolour --illuminant D6<Tab>   -> D65 (and any file name beginning D6)
#   optcolour plot -o <Tab>          -> file names
#   optcolour inside <Tab>           -> file names (the colours to judge)

_optcolour() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  # "--format=j" reaches us as the words "--format" "=" "j", since = breaks words in
  # bash, and readline replaces only the text after the =.
  if [[ $cur == = ]] && ((COMP_CWORD > 1)); then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi

  local mode=dialogue first=1
  case ${COMP_WORDS[1]-} in
    table | plot | limits | inside | solid | cusps)
      ((COMP_CWORD > 1)) && mode=${COMP_WORDS[1]} first=2
      ;;
  esac

  case $prev in
    --observer)
      COMPREPLY=($(compgen -W '1931 1964 2 10 2015-2 2015-10' -- "$cur"))
      return
      ;;
    --illuminant)
      # The built-in illuminants as --list-illuminants lists them.
      local names='E A D65 C D50 D55 D75 B ID65 ID50 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12
        FL3.1 FL3.2 FL3.3 FL3.4 FL3.5 FL3.6 FL3.7 FL3.8 FL3.9 FL3.10 FL3.11 FL3.12 FL3.13 FL3.14
        FL3.15 HP1 HP2 HP3 HP4 HP5 LED-B1 LED-B2 LED-B3 LED-B4 LED-B5 LED-BH1 LED-RGB1 LED-V1
        LED-V2 D93'
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -W "$names" -- "$cur"))
      # File names one a line, so that a name with a blank stays whole.
      mapfile -t -O ${#COMPREPLY[@]} COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    --interpolation)
      COMPREPLY=($(compgen -W 'linear sprague' -- "$cur"))
      return
      ;;
    --format)
      if [[ $mode == table || $mode == limits || $mode == inside || $mode == cusps ]]; then
        COMPREPLY=($(compgen -W 'csv json' -- "$cur"))
      elif [[ $mode == solid ]]; then
        COMPREPLY=($(compgen -W 'ply obj csv json' -- "$cur"))
      fi
      return
      ;;
    --hue)
      [[ $mode == limits ]] && COMPREPLY=($(compgen -W 'xy lab' -- "$cur"))
      return
      ;;
    # The usual values, as a start to edit.
    --points)
      [[ $mode == limits || $mode == solid || $mode == cusps ]] && COMPREPLY=($(compgen -W '360' -- "$cur"))
      return
      ;;
    --steps)
      [[ $mode == solid ]] && COMPREPLY=($(compgen -W '99' -- "$cur"))
      return
      ;;
    --limits)
      [[ $mode == plot ]] && COMPREPLY=($(compgen -W '10,30,50,70,90' -- "$cur"))
      return
      ;;
    --ab)
      [[ $mode == plot ]] && COMPREPLY=($(compgen -W '20,50,80' -- "$cur"))
      return
      ;;
    --size)
      [[ $mode == plot ]] && COMPREPLY=($(compgen -W '800x920 1600x1840' -- "$cur"))
      return
      ;;
    --results)
      if [[ $mode == dialogue ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      fi
      return
      ;;
    -o)
      if [[ $mode == plot ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      fi
      return
      ;;
  esac

  # After "--" every word is an argument: a number, which has nothing to complete.
  local i
  for ((i = first; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return
  done

  local options='-h --help --cie --observer --illuminant --interpolation'
  case $mode in
    dialogue) options+=' -V --version --list-illuminants --results' ;;
    table) options+=' --format' ;;
    plot) options+=' -o --limits --ab --size' ;;
    limits) options+=' --format --points --hue' ;;
    inside) options+=' --format' ;;
    solid) options+=' --format --points --steps --volume' ;;
    cusps) options+=' --format --points' ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif ((COMP_CWORD == 1)); then
    COMPREPLY=($(compgen -W 'table plot limits inside solid cusps' -- "$cur"))
  elif [[ $mode == inside && $prev != --points && $prev != --limits ]]; then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
}
complete -F _optcolour optcolour
