#!/usr/bin/env bash
# Makes Tambourelle's spoken cues: seven short French phrases played by the program
# (data/Syst/Ressources/SonNNN.wav) and the quit sound built into the executable
# (src/app/resources/son010.wav).
#
# Needs espeak-ng and sox (not build dependencies; install them only to remake the cues):
#     apt-get install -y --no-install-recommends espeak-ng sox
# The shipped files were made with eSpeak NG 1.51 and SoX 14.4.2 (Debian 12); the same
# versions give the same bytes. Other versions give equivalent but not identical sounds.
#
# Each cue: espeak-ng French voice, silence trimmed at both ends, peak normalised to
# -1 dBFS, 5 ms fade in and 30 ms fade out, written as PCM 16-bit mono WAV with a
# plain 44-byte header. The seven file cues are 22050 Hz; the quit sound is 44100 Hz,
# the rate the program expects of its built-in wave.
#
# Usage: scripts/make-sound-cues.sh        (run from anywhere; writes into the repository)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CUES_DIR="$ROOT/data/Syst/Ressources"
QUIT_DIR="$ROOT/src/app/resources"

VOICE="fr+f3"   # French, female variant 3
SPEED=150       # words per minute
PITCH=50        # espeak-ng default pitch

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null 2>&1 || { echo "Missing tool: $tool" >&2; exit 1; }
done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# make_cue PHRASE OUTPUT RATE
make_cue() {
    local phrase="$1" out="$2" rate="$3"
    local raw="$WORK/raw.wav"
    espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" -w "$raw" -- "$phrase"
    # -R: repeatable run (fixed seeds); -D: no dither, so the output depends only on the input.
    # silence 1 0.02 0.5%: drop the leading silence; the same on the reversed sound drops
    # the trailing one, and a fade in on the reversed sound is the 30 ms fade out.
    sox -R -D "$raw" -t wav -e signed-integer -b 16 -c 1 "$out" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% fade t 0.03 reverse fade t 0.005 \
        rate -v "$rate" \
        norm -1
    printf '%-40s %-18s %ss\n' "${out#"$ROOT"/}" "\"$phrase\"" "$(soxi -D "$out")"
}

mkdir -p "$CUES_DIR" "$QUIT_DIR"

make_cue "Fichier absent" "$CUES_DIR/Son000.wav" 22050   # journal file missing
make_cue "Attention"      "$CUES_DIR/Son001.wav" 22050   # before a question
make_cue "Refusé"         "$CUES_DIR/Son004.wav" 22050   # refusal
make_cue "Validé"         "$CUES_DIR/Son006.wav" 22050   # validation of the totals
make_cue "Information"    "$CUES_DIR/Son008.wav" 22050   # information
make_cue "Nouveau client" "$CUES_DIR/Son009.wav" 22050   # client form changed
make_cue "C'est fait"     "$CUES_DIR/Son011.wav" 22050   # success
make_cue "Au revoir"      "$QUIT_DIR/son010.wav" 44100   # quit sound (built in)
