// The versions new annotations and leaders are stamped with: settable per session (64240 and 20 by default).
#pragma once
#include "KyrTypes.h"

class KyrDrwAnnotVersioningToolbox {
public:
    static HRESULT GetCurrentAnnotVersion(int& version);
    static HRESULT GetCurrentLeaderVersion(int& version);
    static void SetCurrentAnnotVersion(int version);
    static void SetCurrentLeaderVersion(int version);
};
