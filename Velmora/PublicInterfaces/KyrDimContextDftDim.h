// The drafting extension of a constraint-modeler dimension context: the type code and view of the dimension
// asked for, the two selections it is made from, the application dimension it stands for, a text and an
// identifier. Components are shared with a reference; points and texts are owned copies.
#pragma once
#include "KyrCell.h"
#include "KyrDimContextExt.h"
#include "KyrISpecObject.h"
#include "KyrMathPoint2D.h"
#include "KyrUnicodeString.h"

class KyrDimContextDftDim : public KyrDimContextExt {
public:
    KyrDimContextDftDim(int type, KyrBaseUnknown* view);
    KyrDimContextDftDim(const KyrDimContextDftDim& other);
    KyrDimContextDftDim& operator=(const KyrDimContextDftDim&) = delete;
    ~KyrDimContextDftDim() override;

    void Copy(KyrDimContextExt*& target) const override;
    const char* IsA() const override;
    int IsAKindOf(const char* name) const override;
    static const char* ClassName();

    int GetDimType() const { return _type; }
    KyrBaseUnknown_var GetView() const { return _view; }
    void SetAppDimension(KyrBaseUnknown* dimension) { _appDimension = dimension; }
    // The application dimension as a feature, with a reference the caller releases; E_FAIL without one.
    HRESULT GetAppDimension(KyrBaseUnknown*& dimension) const;
    void SetIdentifier(const KyrUnicodeString* identifier);
    void SetTextInfo(const KyrUnicodeString* text);
    // New copies the caller deletes, or null.
    KyrUnicodeString* GetIdentifier() const;
    KyrUnicodeString* GetTextInfo() const;
    // Selection 1 or 2: its feature, a copy of its point and its cell; E_FAIL for another index.
    HRESULT SetSelection(int index, KyrISpecObject* feature, const KyrMathPoint2D* point, KyrCell* cell);
    // The feature and cell with a reference, the point as a new copy (left as set when none is stored).
    HRESULT GetSelection(int index, KyrISpecObject*& feature, KyrMathPoint2D*& point, KyrCell*& cell) const;

private:
    struct Selection {
        KyrISpecObject_var feature;
        KyrCell_var cell;
        KyrMathPoint2D* point = nullptr;
    };
    int _type;
    KyrBaseUnknown_var _view;
    Selection _selections[2];
    KyrBaseUnknown_var _appDimension;
    KyrUnicodeString* _textInfo = nullptr;
    KyrUnicodeString* _identifier = nullptr;
};
