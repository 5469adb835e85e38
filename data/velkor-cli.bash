# bash completion for velkor-cli
_velkor_cli() {
  local cur prev command
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  command=${COMP_WORDS[1]}
  if [[ $COMP_CWORD -eq 1 ]]; then
    COMPREPLY=($(compgen -W "drives info lookup rip verify offset check-log --help --version" -- "$cur"))
    return
  fi
  if [[ $command == offset && $COMP_CWORD -eq 2 ]]; then
    COMPREPLY=($(compgen -W "find" -- "$cur"))
    return
  fi
  case $prev in
    --image)
      # Disc images, and folders to look for them in.
      COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.cue' -- "$cur"))
      return ;;
    --titles | --cover)
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
    --settings)
      COMPREPLY=($(compgen -f -X '!*.ini' -- "$cur"))
      return ;;
    --out)
      COMPREPLY=($(compgen -d -- "$cur"))
      return ;;
    --drive)
      COMPREPLY=($(compgen -W "$(velkor-cli drives 2>/dev/null | cut -f1)" -- "$cur")
                 $(compgen -d -- "$cur") $(compgen -f -X '!*.cue' -- "$cur"))
      return ;;
    --scheme | --vbr)
      COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$cur"))
      return ;;
    --bitrate)
      COMPREPLY=($(compgen -W "64 80 96 112 128 160 192 224 256 320" -- "$cur"))
      return ;;
    --source)
      COMPREPLY=($(compgen -W "cddb musicbrainz musicbrainz,cddb" -- "$cur"))
      return ;;
    --format)
      COMPREPLY=($(compgen -W "mp3 flac opus mp3,flac mp3,opus flac,opus mp3,flac,opus" -- "$cur"))
      return ;;
    --secure)
      COMPREPLY=($(compgen -W "auto always off" -- "$cur"))
      return ;;
    --lang)
      COMPREPLY=($(compgen -W "ru en" -- "$cur"))
      return ;;
    --flac-level)
      COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8" -- "$cur"))
      return ;;
    --artist | --album | --year | --genre | --tracks | --pick | --offset | --speed | --threads | --opus-bitrate)
      return ;;
  esac
  local options
  case $command in
    info) options="--drive --image --lang --help" ;;
    lookup) options="--drive --image --source --list --pick --settings --lang --help" ;;
    rip)
      options="--drive --image --out --artist --album --year --genre --titles --cover --tracks
        --scheme --process --no-process --deemphasis --no-deemphasis --mp3 --no-mp3 --format --flac-level --opus-bitrate
        --bitrate --vbr --id3v1 --no-id3v1
        --id3v2 --no-id3v2 --htoa --no-htoa --keep-wav --delete-wav --progress --quiet -q --resume --wait --lookup --source
        --pick --offset --speed --secure --threads --settings --lang --help" ;;
    verify) options="--drive --image --offset --speed --settings --progress --quiet -q --lang --help" ;;
    offset) options="--drive --image --save --settings --progress --quiet -q --lang --help" ;;
    drives) options="--lang --help" ;;
    check-log)
      if [[ $cur != -* ]]; then
        COMPREPLY=($(compgen -f -- "$cur"))
        return
      fi
      options="--lang --help" ;;
  esac
  COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -o filenames -F _velkor_cli velkor-cli
