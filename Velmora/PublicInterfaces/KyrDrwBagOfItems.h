// A bag of draw items of one view, treated as one element annotations are attached to. The class name is a late
// type: the bag's markup, orientation and view behaviours extend it.
#pragma once
#include "KyrIDrwBagOfItems.h"
#include "KyrMetaClass.h"

class KyrDrwBagOfItems : public KyrIDrwBagOfItems {
    KyrDeclareClass;

public:
    // The bag of the view given (one reference held), with no item.
    explicit KyrDrwBagOfItems(KyrBaseUnknown_var referenceView);
    ~KyrDrwBagOfItems() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    // Removes every item and forgets the reference view.
    void EmptyBag() override;
    // Appends the item as given (null and repeated items included).
    void AddItem(const KyrIDrawItem_var& item) override;
    int GetNumberOfItems() override;
    // The item at a position from 1 to the size; null outside.
    KyrIDrawItem_var GetItem(int position) override;
    KyrListValKyrIDrawItem_var GetItemList() override;
    KyrBaseUnknown_var GetReferenceView() override;
    // The union of the boxes of the items, in order (null items passed over); empty for an empty bag.
    KyrMathBox2D GetBoundingBox() override;
    // View to local coordinates and back, the box as the unit square; E_FAIL for an empty box. A coordinate
    // within the drafting tolerance of type 3 of the box's lower corner, or along a side of no length, is 0.
    HRESULT ComputeLocalCoordinates(const KyrMathPoint2D& viewPoint, KyrMathPoint2D& localPoint) override;
    HRESULT ComputeViewCoordinates(const KyrMathPoint2D& localPoint, KyrMathPoint2D& viewPoint) override;
    // The item of the bag at the point (KyrDrwBagOfItemsServices::GetObjectFromPoint on this bag).
    HRESULT GetObjectFromPoint(const KyrMathPoint2D& point, unsigned char local, const double& offset, int level,
                               KyrBaseUnknown** result) override;

private:
    // Origin (xmin, ymin) and extent (width, height) of the local frame; E_FAIL for an empty box.
    HRESULT GetLocalRef(double origin[2], double extent[2]);

    KyrListValKyrIDrawItem_var _items;
    KyrBaseUnknown_var _referenceView;
};
