// The one global deck, built during static initialisation from constant-initialised tables.
#include "deck/CardDeck.h"

CCardDeck theDeck;
