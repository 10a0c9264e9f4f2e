#pragma once
// The bytes a script writes, as text for a window. They are read as UTF-8,
// the encoding of this system's terminals; a byte that is not part of a
// valid UTF-8 sequence is read as Windows-1252 (the encoding of the board's
// texts and of the platform's old scripts), so nothing is lost or hidden.

#include <QString>
#include <string>
#include <string_view>

namespace kalvix {

class DecodeurSortie {
  public:
    // The text of `octets`. A UTF-8 sequence cut at the end of a piece waits
    // for the next one. Carriage returns are left out (CR LF ends a line).
    QString Decoder(std::string_view octets);
    // What is left at the end of the output, read as Windows-1252.
    QString Terminer();

  private:
    std::string reste_;
};

}  // namespace kalvix
