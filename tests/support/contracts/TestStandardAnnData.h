// The annotation data of drafting standards, scripted per standard name: each drawing's standard ("DrwStandard")
// answers KyrIDftAnnDataFromStd from the script of the name it carries at the time of the call (so a standard
// replaced in a drawing answers the new one's script), counting the preparation calls it gets; a frame's name and
// type are each other's through the script's frames.
#pragma once
#include <string>
#include <vector>

#include "KyrUnicodeString.h"
#include "KyrTypes.h"

struct TestFrameScript {
    std::string name;
    int type = 0;
    int second = 0;
    double d[6] = {0, 0, 0, 0, 0, 0};
    HRESULT status = S_OK;  // a failing status: the frame's data cannot be read
};

struct TestStandardAnnDataScript {
    int version = 0;
    HRESULT versionStatus = S_OK;
    std::string standardName;  // what the data call the standard; empty: the standard's own name
    std::vector<TestFrameScript> frames;
    HRESULT frameListStatus = S_OK;
    int preparations = 0;
};

namespace TestStandardAnnData {
// Makes the drawings' standards answer their scripts (in place of any other annotation data).
void Attach();
// The script of the standard of that name (made on first use).
TestStandardAnnDataScript& Of(const std::string& standardName);
}  // namespace TestStandardAnnData
