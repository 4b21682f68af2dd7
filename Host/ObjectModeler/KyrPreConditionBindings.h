// The named preconditions a loaded library exports, and the (late type, interface) entries each one guards: the
// registration table does not say which precondition guards which entry, so the host keeps that list itself and
// looks each precondition up by its name among the symbols loaded.
#pragma once

// Finds each listed precondition by name and binds it to its entries; answers how many were found.
int KyrBindNamedPreConditions();
