/*
 * Checks UTF-8 conversion both ways, with characters of one to four bytes, and the replacement of
 * malformed input.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(Utf8Test, RoundTripsCharactersOfEveryLength) {
    EXPECT_EQ(decodeUtf8("aé日😀"), U"aé日😀");
    EXPECT_EQ(encodeUtf8(U"aé日😀"), "aé日😀");
}

TEST(Utf8Test, ReplacesMalformedSequencesAndGoesOn) {
    // In turn: a stray continuation byte, a cut sequence, an overlong form, a surrogate, a value
    // above U+10FFFF and an impossible byte. Each becomes one replacement character, and the z
    // survives.
    for (const char* broken : {"\x80z", "\xe6\x97z", "\xc0\x80z", "\xed\xa0\x80z", "\xf4\x90\x80\x80z", "\xffz"}) {
        EXPECT_EQ(decodeUtf8(broken), U"\ufffdz");
    }
    EXPECT_EQ(decodeUtf8("\xe6\x97"), U"\ufffd");
}

}  // namespace
}  // namespace cw
