// The items that belong to no one memory. Nothing is placed: they are only photographed for their icons.
#include "furnishings.inc"
#include "tokens.inc"
