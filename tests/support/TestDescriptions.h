// Builders of complete standard descriptions for tests: a numerical-display description with one to three
// factors and a tolerance description of a given type, each consistent as built.
#pragma once
#include <string>

#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"

// Every field a description of that many factors needs, named name.
void FillNumDisp(KyrDrwNumDispDescr& description, const char* name, int factors = 1);
// Every field a tolerance of that type needs (TolDispFact left unset).
void FillToler(KyrDrwTolerDescr& description, const char* name, int type = 1);

// The text of a field as a test compares it: "unset", or the kind's value.
std::string FieldText(KyrDrwStdDescription& description, int position);
