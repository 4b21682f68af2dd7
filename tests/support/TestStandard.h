// Gives a drawing a drafting standard ("ISO", "ANSI", "JIS" ... with its parent and version) filled with the
// parameters a test needs. The content lives in the session under the standard's name and is bound to the
// drawing's standard feature; the drawing's document answers the standard values unless told not to.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KyrDftStandardContent.h"
#include "KyrISpecObject.h"
#include "TestDrawing.h"

class TestStandard {
public:
    // A standard of that name; a null name leaves "StandardName" unwritten.
    explicit TestStandard(const char* name);

    TestStandard& Parent(const char* parent);
    TestStandard& Version(int version);
    // Whether the drawing's document answers the standard values (on by default).
    TestStandard& StandardValues(bool on);

    TestStandard& Integers(const std::string& path, const std::vector<int>& values, int type = KyrDftStdInteger);
    TestStandard& Reals(const std::string& path, const std::vector<double>& values);
    TestStandard& Texts(const std::string& path, const std::vector<std::string>& values, int type = KyrDftStdString);
    // A description node of that many instances; each attribute path holds one value per instance.
    TestStandard& Description(const std::string& path, const std::string& type,
                              const std::vector<std::string>& attributes, int instances);
    TestStandard& Locked(const std::string& path, int locked = 1);
    // The 63 "LineThickness.mm" values.
    TestStandard& Thicknesses(const std::vector<double>& values);

    // Writes the identity into the drawing's standard feature and binds the content to it; answers the feature.
    KyrISpecObject_var ApplyTo(TestDrawing& drawing);

    std::shared_ptr<KyrDftStandardContent> content;

private:
    std::string _name;
    bool _named;
    std::string _parent;
    int _version = -1;
    bool _standardValues = true;
};
