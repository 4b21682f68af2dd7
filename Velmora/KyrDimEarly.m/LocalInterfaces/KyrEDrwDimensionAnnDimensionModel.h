// The dimension model: the extension of "DrwDimension" that implements KyrIAnnDimensionModel over the three early
// objects of the dimension, bound once when the extension is made.
#pragma once
#include "KyrIAnnDimensionModel.h"

#define KYR_DIMMODEL_OVERRIDE_PAIR(Structure, Position, Attribute, Operation, Type, Slot, Count, Arguments, Impl) \
    KYR_DIMMODEL_GET_SIGNATURE(, Operation, Type, Arguments) override;                                            \
    KYR_DIMMODEL_SET_SIGNATURE(, Operation, Type, Arguments) override;
#define KYR_DIMMODEL_OVERRIDE_STRUCTURE(Structure, ...) KYR_DIMEARLY_##Structure(KYR_DIMMODEL_OVERRIDE_PAIR)

class KyrEDrwDimensionAnnDimensionModel : public KyrIAnnDimensionModel {
    KyrDeclareClass;

public:
    KyrEDrwDimensionAnnDimensionModel();
    ~KyrEDrwDimensionAnnDimensionModel() override;

    KYR_DIMEARLY_STRUCTURES(KYR_DIMMODEL_OVERRIDE_STRUCTURE)
    HRESULT GetCumulate(unsigned char& oCumulated) override;
    HRESULT SetCumulate(unsigned char iCumulated) override;
    KyrIEarlySpec* GetDimensionEarly() override;
    KyrIEarlySpec* GetValueEarly() override;
    KyrIEarlySpec* GetLinesEarly() override;

    // Which of the three early objects holds a block.
    enum EarlyObject { Dimension, Lines, Value };

private:
    // Inline: every attribute read and write asks it, and an out-of-line member of the shared library is a
    // call that cannot be inlined.
    KyrIEarlySpec* Early(EarlyObject which) const {
        switch (which) {
            case Dimension:
                return _dimensionEarly;
            case Lines:
                return _linesEarly;
            case Value:
                return _valueEarly;
        }
        return nullptr;
    }
    // Reads a component slot of "DimInst" of the dimension early object afresh, as an early object.
    KyrIEarlySpec* ReadSubEarly(int slot);

    KyrIEarlySpec* _dimensionEarly = nullptr;
    KyrIEarlySpec* _valueEarly = nullptr;
    KyrIEarlySpec* _linesEarly = nullptr;
};
