// The host's features that define what a view shows: a section ("Section"), a detail ("Detail", also the detail
// definition of a generation), a break-out ("DrwBreakOut", integer attribute "DrwBreakOutReCompute", 1 until
// set) and one break of a break definition ("DrwBrokenLines"); the sketch line and circle of a detail profile.
#pragma once
#include <map>

#include "KyrDMGeometry2D.h"
#include "KyrI2DCircle.h"
#include "KyrI2DLine.h"
#include "KyrIDetail.h"
#include "KyrISketchElement.h"
#include "KyrIDftGenBreakOut.h"
#include "KyrIDrwBrokenLines.h"
#include "KyrISection.h"
#include "KyrSpecObject.h"

class KyrDrwSectionStandIn : public KyrSpecObject, public KyrISection {
    KyrDeclareClass;

public:
    KyrDrwSectionStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    // The data given for the element (no reference kept of the element); E_FAIL when none was given.
    HRESULT GetElementData(KyrBaseUnknown* sketchElement, KyrBaseUnknown_var& data) override;
    // The data of an element, and the status its query answers (S_OK with null data a test may give too).
    void SetElementData(KyrBaseUnknown* sketchElement, KyrBaseUnknown* data, HRESULT status = S_OK);

private:
    struct Data {
        KyrBaseUnknown_var data;
        HRESULT status;
    };
    std::map<KyrBaseUnknown*, Data> _data;
};

class KyrDrwDetailStandIn : public KyrSpecObject, public KyrIDetail {
    KyrDeclareClass;

public:
    KyrDrwDetailStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetStatus() override { return _status; }
    HRESULT GetProfile(KyrListValKyrBaseUnknown_var& elements) override;
    KyrISpecObject_var GetDefinition() override { return _definition; }

    void SetStatus(HRESULT status) { _status = status; }
    void AddProfileElement(KyrBaseUnknown* element) { _profile.Append(KyrBaseUnknown_var(element)); }
    void SetDefinition(KyrISpecObject* definition) { _definition = definition; }

private:
    HRESULT _status = 0;
    KyrListValKyrBaseUnknown_var _profile;
    KyrISpecObject_var _definition;
};

class KyrDrwBreakOutStandIn : public KyrSpecObject, public KyrIDftGenBreakOut {
    KyrDeclareClass;

public:
    KyrDrwBreakOutStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    // The two planes given; E_FAIL until set.
    HRESULT GetPlanes(KyrMathPlane& first, KyrMathPlane& second) override;
    void SetPlanes(const KyrMathPlane& first, const KyrMathPlane& second);

private:
    bool _planesSet = false;
    KyrMathPlane _first, _second;
};

class KyrDrwBrokenLinesStandIn : public KyrSpecObject, public KyrIDrwBrokenLines {
    KyrDeclareClass;

public:
    KyrDrwBrokenLinesStandIn(const KyrListValKyrBaseUnknown_var& first, const KyrListValKyrBaseUnknown_var& second,
                             double firstOffset, double secondOffset);
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetLines(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
    HRESULT GetOffsets(double& first, double& second) override;

private:
    KyrListValKyrBaseUnknown_var _first, _second;
    double _firstOffset, _secondOffset;
};

// A line of a profile sketch (a detail's, a section's): a 2D line that is also a sketch element; it keeps no
// sketch, so asking it for one fails.
class KyrDrwProfileLine2D : public KyrDMLine2D, public KyrI2DLine, public KyrISketchElement {
    KyrDeclareClass;

public:
    KyrDrwProfileLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end) : KyrDMLine2D(start, end) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetSketch(const KyrIID&, void** sketch) override;
};

// A circle of a detail's profile sketch, whole.
class KyrDrwProfileCircle2D : public KyrDMCircle2D, public KyrI2DCircle {
    KyrDeclareClass;

public:
    KyrDrwProfileCircle2D(const KyrMathPoint2D& center, double radius);
    void* QueryOwnInterface(const KyrIID& iid) override;
};
