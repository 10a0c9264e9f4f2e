#pragma once
// A name or a text found in a stored file, made fit for an error message:
// control bytes become '?' and a long text is cut with "...".

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvix {

std::string TexteLisible(std::string_view texte, std::size_t longueurMax = 60);

}  // namespace kalvix
