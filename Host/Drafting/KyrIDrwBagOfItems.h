// A bag of the draw items of one view, treated as one annotation reference. The order of the operations is
// fixed.
#pragma once
#include "KyrIDrawItem.h"
#include "KyrMathBox2D.h"
#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrIDrwBagOfItems;

class KyrIDrwBagOfItems : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Removes every item and forgets the reference view.
    virtual void EmptyBag() = 0;
    // Appends the item, no check.
    virtual void AddItem(const KyrIDrawItem_var& item) = 0;
    virtual int GetNumberOfItems() = 0;
    // The item at a position from 1.
    virtual KyrIDrawItem_var GetItem(int position) = 0;
    virtual KyrListValKyrIDrawItem_var GetItemList() = 0;
    virtual KyrBaseUnknown_var GetReferenceView() = 0;
    virtual KyrMathBox2D GetBoundingBox() = 0;
    virtual HRESULT ComputeLocalCoordinates(const KyrMathPoint2D& viewPoint, KyrMathPoint2D& localPoint) = 0;
    virtual HRESULT ComputeViewCoordinates(const KyrMathPoint2D& localPoint, KyrMathPoint2D& viewPoint) = 0;
    virtual HRESULT GetObjectFromPoint(const KyrMathPoint2D& point, unsigned char local, const double& offset,
                                       int level, KyrBaseUnknown** result) = 0;
};
typedef KyrSmartPtr<KyrIDrwBagOfItems> KyrIDrwBagOfItems_var;
