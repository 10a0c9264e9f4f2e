#pragma once
// The board's built-in font, for the generator's text data and tables: the
// labels and rows of police/TableIntegree.h.

#include "police/TableIntegree.h"
