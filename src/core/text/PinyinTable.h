#pragma once

// The toneless pinyin syllable of each two-byte GBK character (generated
// table, tools/gen_pinyin_table.py).
namespace pinyin {

// The syllable of the character lead/trail, "" when it has none.
const char* syllableOf(unsigned char lead, unsigned char trail);

} // namespace pinyin
