/*
 * Maps each scheme name, given in GBK bytes, to the one fault checkBetSchemeName must report. The
 * cases cover blank names including the full-width blank, forbidden characters, control bytes and
 * a lone lead byte, and leading or trailing dots and blanks. They also cover the reserved name in
 * any letter case, and a length limit measured in UTF-8 bytes plus ".txt" against 255.
 */
#include <gtest/gtest.h>

#include "betting/BetSchemeName.h"

namespace {

using Fault = BetSchemeNameFault;

// Each name is paired with the single fault expected for it, None meaning it is accepted.
struct NameCase {
  Text name;
  Fault fault;
};

TEST(BetSchemeName, RefusesEveryNameThatCannotBeItsOwnFile) {
  const NameCase cases[] = {
      {"a", Fault::None},
      {"方案 一"_gbk, Fault::None},
      {"a.b", Fault::None},
      {"gjbtfamc2", Fault::None},
      {"誠"_gbk, Fault::None},  // its trail byte is "\"
      {"", Fault::Blank},
      {"  ", Fault::Blank},
      {"　"_gbk, Fault::Blank},  // the full-width blank
      {"a|b", Fault::ForbiddenCharacter},
      {"../x", Fault::ForbiddenCharacter},
      {"a\\b", Fault::ForbiddenCharacter},
      {"c:", Fault::ForbiddenCharacter},
      {"a*", Fault::ForbiddenCharacter},
      {"a?", Fault::ForbiddenCharacter},
      {"a\"b", Fault::ForbiddenCharacter},
      {"<a>", Fault::ForbiddenCharacter},
      {"a\rb", Fault::ForbiddenCharacter},
      {"a\nb", Fault::ForbiddenCharacter},
      {"a\tb", Fault::ForbiddenCharacter},
      {Text::fromBytes(std::string("a\0b", 3)), Fault::ForbiddenCharacter},
      {Text::fromBytes(std::string("a\x7f")), Fault::ForbiddenCharacter},
      {Text::fromBytes(std::string("a\x81")), Fault::ForbiddenCharacter},  // a lead byte alone
      {".", Fault::BadEnds},
      {"..", Fault::BadEnds},
      {".a", Fault::BadEnds},
      {"a.", Fault::BadEnds},
      {" a", Fault::BadEnds},
      {"a ", Fault::BadEnds},
      {"a　"_gbk, Fault::BadEnds},
      {"gjbtfamc", Fault::Reserved},
      {"GjbTFAMC", Fault::Reserved},
      // 83 characters of three UTF-8 bytes each and ".txt" fit 255 bytes, 84 do not.
      {repeatText("方"_gbk, 83), Fault::None},
      {repeatText("方"_gbk, 84), Fault::TooLong},
      {repeatText("a", 251), Fault::None},
      {repeatText("a", 252), Fault::TooLong},
      {Text::fromBytes(std::string(84, '\x80')), Fault::TooLong},  // each the euro sign, three bytes in UTF-8
  };
  for (const NameCase& c : cases) {
    // Here 251 ASCII letters plus ".txt" make exactly 255 bytes, and 252 make 256.
    EXPECT_EQ(checkBetSchemeName(c.name), c.fault) << c.name;
  }
}

}  // namespace
