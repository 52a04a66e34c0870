/*
 * Defines the global term lists and their counts, initially empty.
 */
#include "term_tables.hpp"

TermTable OneTerms;
int OneCount = 0;
TermTable ZeroTerms;
int ZeroCount = 0;
