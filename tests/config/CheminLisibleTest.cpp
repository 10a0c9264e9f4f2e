#include <gtest/gtest.h>

#include "config/CheminLisible.h"

namespace kalvix {
namespace {

TEST(CheminLisible, Utf8PathBecomesWindows1252Text) {
    struct Cas {
        const char* chemin;
        const char* attendu;
    };
    const Cas cas[] = {
        {"/home/u/.config", "/home/u/.config"},
        {"/home/andr\xC3\xA9/\xC3\xA7"
         "a",
         "/home/andr\xE9/\xE7"
         "a"},                                       // é, ç
        {"/p/\xE2\x82\xAC\xC5\x93", "/p/\x80\x9C"},  // €, œ
        {"/p/\xE4\xB8\xAD", "/p/?"},                 // not in Windows-1252
        {"/p/\xF0\x9F\x98\x80!", "/p/?!"},           // emoji
        {"/p/\xE9t\xE9", "/p/?t?"},                  // Latin-1 bytes, not UTF-8
        {"/p/\xC3", "/p/?"},                         // cut sequence
        {"/p/\xC0\xAF", "/p/??"},                    // overlong '/'
        {"/p/\xED\xA0\x80", "/p/???"},               // surrogate
    };
    for (const Cas& c : cas) EXPECT_EQ(CheminLisible(c.chemin), c.attendu) << c.chemin;
}

// The C library words its messages in the user's language, in UTF-8.
class CategorieFrancaise : public std::error_category {
  public:
    const char* name() const noexcept override { return "francaise"; }
    std::string message(int) const override {
        return "Permission non accord\xC3\xA9"
               "e";
    }
};

TEST(MessageSysteme, LocaleMessageBecomesWindows1252Text) {
    const CategorieFrancaise categorie;
    EXPECT_EQ(MessageSysteme(std::error_code(13, categorie)),
              "Permission non accord\xE9"
              "e");
}

}  // namespace
}  // namespace kalvix
