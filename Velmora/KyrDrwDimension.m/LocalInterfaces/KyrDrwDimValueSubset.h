// The main or the dual part of a dimension value: the value early object and which part it is. Its class name
// is the late type the value component, format, text, tolerance and dress-up extensions extend.
#pragma once
#include "KyrBaseUnknown_WR.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIEarlySpec.h"

// What an extension of a value subset works through: the dimension model (null when the subset's early object
// is in no dimension) and whether the part is the main one (the model's main/dual argument).
struct KyrDrwDimValuePart {
    KyrIAnnDimensionModel_var model;
    unsigned char main = 1;
};

class KyrDrwDimValueSubset : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // The part named "Main" is the main one; any other name is the dual part.
    KyrDrwDimValueSubset(KyrBaseUnknown_var early, KyrUnicodeString partName);
    KyrDrwDimValueSubset(const KyrDrwDimValueSubset&) = delete;
    KyrDrwDimValueSubset& operator=(const KyrDrwDimValueSubset&) = delete;
    ~KyrDrwDimValueSubset() override;

    // The dimension model of the dimension owning the subset's early object (caller's reference), or null;
    // isMain, when given, receives whether the part is the main one.
    static KyrIAnnDimensionModel* GetDimensionModel(KyrBaseUnknown* subset, unsigned char* isMain);
    // The dimension model of the dimension owning a value early object (caller's reference), or null.
    static KyrIAnnDimensionModel* ModelOfEarly(KyrBaseUnknown* early);
    // The same for an extension of a subset (its GetImpl); the caller reports a missing model.
    static KyrDrwDimValuePart GetPart(KyrBaseUnknown* extension);
    // The early object, with the block of the family selected: "DimValComp" and "DimTol" select the part's
    // own block, another family the block of that name, none leaves the selection as it is.
    void GetEarlySpec(KyrIEarlySpec_var& early, const char* family);
    // While kept (a build's steps share the subset, and nothing they do moves its early object), the dimension
    // model is found once and handed out again while it lives; unkept, it is found afresh on every ask.
    void KeepModel(bool keep);
    // Whether the subset stands on that early object.
    bool IsOn(KyrBaseUnknown* early) const;

private:
    KyrIAnnDimensionModel* Model();

    int _dual;
    KyrIEarlySpec_var _early;
    bool _keepModel = false;
    KyrIAnnDimensionModel* _model = nullptr;  // valid while _modelAlive is
    KyrBaseUnknown_WR _modelAlive;
};
