#pragma once
// Destination of the generated assembler source. Every line is written as
// CR LF, then its text, then one space: the file begins with CR LF and ends
// without a line end. A closed output (no file open) swallows everything.

#include <string>
#include <string_view>

namespace kalvix {

class SortieAsm {
  public:
    // With no buffer the output counts as closed and writes nothing.
    explicit SortieAsm(std::string* tampon = nullptr) : tampon_(tampon) {}

    bool Ouverte() const { return tampon_ != nullptr; }

    // The usual line: CR LF, text, one space.
    void Ligne(std::string_view texte) {
        if (!tampon_) return;
        tampon_->append("\r\n");
        tampon_->append(texte);
        tampon_->push_back(' ');
    }

    // The few lines that end otherwise (no space, or a byte of their own):
    // CR LF and the text exactly as given.
    void LigneBrute(std::string_view texte) {
        if (!tampon_) return;
        tampon_->append("\r\n");
        tampon_->append(texte);
    }

  private:
    std::string* tampon_;
};

}  // namespace kalvix
