// The transient object that lets a dimension measure a thread shown in a view (a 2D thread, a draw item generated
// from one, or a generated dimension's information without a generated-dimension description): it gathers once the
// view, the thread or hole feature, the boundary access of its face and the transformations between the part and
// the view, and computes on demand a cylinder that stands for the thread. Never stored; its dimension behaviour is
// the extension KyrDrwVolatileDimRep.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrDrwDimType.h"
#include "KyrIBRepAccess.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrMathTransformation.h"
#include "KyrMetaClass.h"
#include "KyrString.h"
#include "KyrUnicodeString.h"

class KyrDftVolatileFeatureDimRep : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // From a draw item or a 2D thread; from a generated dimension's information. They never fail: what they do not
    // find stays null.
    KyrDftVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version);
    KyrDftVolatileFeatureDimRep(const KyrIDftGenDimInfo_var& info, int version);
    // Removes a computed cylinder from its container; a host error raised there is caught and reported.
    ~KyrDftVolatileFeatureDimRep() override;
    KyrDftVolatileFeatureDimRep(const KyrDftVolatileFeatureDimRep&) = delete;
    KyrDftVolatileFeatureDimRep& operator=(const KyrDftVolatileFeatureDimRep&) = delete;

    // S_OK with a representation of the thread the element shows (a path ends in its last element); E_FAIL, null,
    // when none is made or it has no view or no thread feature; E_UNEXPECTED (reported) for no element.
    static HRESULT CreateVolatileThreadDimRep(const KyrBaseUnknown_var& element, int version,
                                              KyrIDrwDimRepresentation_var& representation);

    // A new generated dimension's information on the feature, made by the drafting factory of the view's container.
    HRESULT BuildGenDimInfo(KyrIDftGenDimInfo_var& info);
    // 0 with a copy of the stored transformation; 1, the output unchanged, with none.
    int GetRelativeTransformation(KyrMathTransformation& transformation) const;
    int GetUnfoldTransformation(KyrMathTransformation& transformation) const;
    // The cylinder standing for the thread, computed once; E_FAIL without one, E_UNEXPECTED (reported) for a
    // missing view, geometry factory or feature, or a hole that is not a plain one.
    HRESULT GetThreadCylinder(KyrBaseUnknown_var& geometry);
    // The text the thread's dimension of the type shows (none for a length).
    HRESULT GetThreadValueText(KyrUnicodeString& text, KyrDrwDimType type);
    HRESULT GetView(KyrBaseUnknown_var& view);

    // What the constructors found (for the creation's test and the extension).
    bool HasView() const { return static_cast<bool>(_view); }
    const KyrISpecObject_var& GetFeature() const { return _feature; }
    const KyrIBRepAccess_var& GetBoundaryAccess() const { return _boundaryAccess; }
    const KyrBaseUnknown_var& GetComputedCylinder() const { return _cylinder; }

private:
    void SearchThreadFeature(const KyrBaseUnknown_var& feature, const KyrBaseUnknown_var& cell,
                             const KyrBaseUnknown_var& body);
    // The boundary access of the thread's face from its cell and body; null when none.
    KyrIBRepAccess_var ComputeBoundaryAccess(const KyrBaseUnknown_var& cell, const KyrBaseUnknown_var& body);

    KyrIDftLinkableObject_var _linkable;
    KyrIView_var _view;
    KyrMathTransformation* _relative = nullptr;
    KyrMathTransformation* _unfold = nullptr;
    KyrBaseUnknown_var _cylinder;
    KyrIBRepAccess_var _boundaryAccess;
    int _version = 0;
    KyrISpecObject_var _feature;
    KyrISpecObject_var _element;
    KyrISpecObject_var _contextElement;
    KyrString _contextKey;
    KyrMathTransformation* _context = nullptr;
    KyrISpecObject_var _unfoldSource;
    KyrBaseUnknown_var _factoryHolder;  // the feature the cylinder's geometry factory was found from
};
