#!/bin/bash
# Writes modes/JapaneseAllowList.cpp: every character a typed name may keep when the device
# speaks Japanese. Run it again only to change the list; the game reads the written source.
#
# The characters come from the JIS X 0208 rows, decoded from EUC-JP by glibc's iconv (libc-bin,
# with the EUC-JP converter of libc6, so on every Debian machine), plus a few code points:
#   - the English list (printable ASCII but the space, "$", "`", "{" and "}") and the tab;
#   - the full-width forms of printable ASCII (U+FF01 to U+FF5E);
#   - hiragana (row 4), katakana (row 5) and half-width katakana (U+FF61 to U+FF9F);
#   - the Japanese punctuation, brackets and signs of row 1 (without the ideographic space, so
#     a name cannot look empty);
#   - from row 2 the shapes, the reference and postal marks, the arrows and the note;
#   - the four box corners and the letters that players' faces are made of (ω, ε, Σ, Д, д);
#   - the 2,965 kanji of level 1 (rows 16 to 47) and fifteen more from level 2: twelve
#     common-use characters and three name characters; with the kanji among row 1's marks (仝)
#     that makes 2,981.
# The list must hold 3,485 characters, 2,981 of them kanji; the script stops otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
out=modes/JapaneseAllowList.cpp

# One character per line for each code of the given JIS rows; an unassigned code gives an
# empty line.
jis_rows() {
    local r c
    for r in "$@"; do
        for c in $(seq 161 254); do printf "\\x$(printf %x $((r + 160)))\\x$(printf %x "$c")\n"; done
    done | iconv -c -f EUC-JP -t UTF-8
}
# One character per line for each hexadecimal code point given.
code_points() {
    local h
    for h in "$@"; do printf "\\x00\\x00\\x${h:0:2}\\x${h:2:2}\\x00\\x00\\x00\\x0a"; done | iconv -f UTF-32BE -t UTF-8
}
hex_range() { local cp; for cp in $(seq $((16#$1)) $((16#$2))); do printf '%04X\n' "$cp"; done; }

english=$(hex_range 0021 007E | grep -vxE '0024|0060|007B|007D')
extra_kanji="嗅 毀 箋 羞 踪 拉 慄 鬱 璧 錮 喩 嘲 凜 翔 颯"
list=$( {
    code_points $english 0009
    code_points $(hex_range FF01 FF5E)
    jis_rows 4 5
    code_points $(hex_range FF61 FF9F)
    jis_rows 1 | grep -vxF "$(printf '\xe3\x80\x80')"
    jis_rows 2 | head -n 13
    code_points 266A 250C 2510 2514 2518 03C9 03B5 03A3 0414 0434
    jis_rows $(seq 16 47)
    printf '%s\n' $extra_kanji
} | grep -v '^$' | awk '!seen[$0]++')

# The count of characters, and of those among the unified ideographs (U+4E00 to U+9FFF).
count() {
    printf '%s' "$list" | tr -d '\n' | iconv -f UTF-8 -t UTF-32BE | od -An -v -tu1 -w4 |
        awk -v kanji="$1" '{ cp = $2 * 65536 + $3 * 256 + $4 } !kanji || (cp >= 19968 && cp <= 40959) { n++ } END { print n }'
}
[ "$(count 1)" = 2981 ] || { echo "kanji: $(count 1), not 2981" >&2; exit 1; }
[ "$(count 0)" = 3485 ] || { echo "characters: $(count 0), not 3485" >&2; exit 1; }

{
    echo '// Written by tools/make_japanese_allow_list.sh, which says what the list holds and why.'
    echo '// Edit the script, not this file.'
    echo '#include "modes/NameRules.h"'
    echo
    echo 'namespace NameRules {'
    echo
    echo 'std::string_view JapaneseAllowList() {'
    echo '    static constexpr char kList[] ='
    # Forty characters a line; the tab, the backslash and the quote escaped.
    printf '%s\n' "$list" | awk '
        { c = $0
          if (c == "\t") c = "\\t"; else if (c == "\\") c = "\\\\"; else if (c == "\"") c = "\\\""
          line = line c
          if (++n % 40 == 0) { print "        \"" line "\""; line = "" } }
        END { if (line != "") print "        \"" line "\"" }'
    echo '        ;'
    echo '    return {kList, sizeof kList - 1};'
    echo '}'
    echo
    echo '}  // namespace NameRules'
} > "$out"
echo "wrote $out"
