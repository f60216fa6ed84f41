/*
 * Defines the one shared record, with groupIndex 0 and no item positions.
 */
#include "custom/colorindex.h"

TColorIndex ColorIndexes;
