// The schema of a dimension's early blocks: one static table of attribute descriptors per structure, with the
// number of slots a block of that structure has per value type. Readers and writers of a dimension's stored data
// take the slot of an attribute from its descriptor (DimValueComponentBlock.Texts().SlotIndex), never a literal.
#pragma once
#include "KyrDimEarlyAttrList.h"
#include "KyrString.h"

// One stored attribute: the structure it belongs to, its key, its value-type code (1 integer, 2 double, 3 string,
// 4 link, 5 component, 6 octet), its 1-based slot index within that value type and its number of slots.
class KyrDimEarlyAttrDescriptor {
public:
    KyrDimEarlyAttrDescriptor();
    KyrDimEarlyAttrDescriptor(const char* structureName, const char* attributeName, int valueType, int slotIndex,
                              int slotCount);
    KyrDimEarlyAttrDescriptor(const KyrDimEarlyAttrDescriptor& other);
    KyrDimEarlyAttrDescriptor& operator=(const KyrDimEarlyAttrDescriptor& other);
    virtual ~KyrDimEarlyAttrDescriptor();

    KyrString StructureName;
    KyrString AttributeName;
    int ValueType = 0;
    int SlotIndex = 0;
    int SlotCount = 0;
};

// Base of the fourteen tables. The counts are the slots of one block per value type; they may exceed what the
// descriptors describe, and a copy of a block by counts carries the undescribed slots along.
class KyrDimEarlyAttrTable {
public:
    virtual int GetNbIntegers() const = 0;
    virtual int GetNbDoubles() const = 0;
    virtual int GetNbStrings() const = 0;
    virtual int GetNbLinks() const = 0;
    virtual int GetNbComponents() const = 0;
    virtual int GetNbOctets() const = 0;
    virtual ~KyrDimEarlyAttrTable();

    // The descriptors in table order, positions 1 to GetNbDescriptors().
    int GetNbDescriptors() const { return _count; }
    const KyrDimEarlyAttrDescriptor& GetDescriptor(int position) const { return _descriptors[position - 1]; }

protected:
    KyrDimEarlyAttrTable(const KyrDimEarlyAttrDescriptor* descriptors, int count)
        : _descriptors(descriptors), _count(count) {}

private:
    const KyrDimEarlyAttrDescriptor* _descriptors;
    int _count;
};

#define KYR_DIMEARLY_COUNT_ONE(...) +1
#define KYR_DIMEARLY_ACCESSOR(Structure, Position, Attribute, ...) \
    const KyrDimEarlyAttrDescriptor& Attribute() const {           \
        return _descriptors[Position - 1];                         \
    }

// One table class per structure, named KyrDrw<Structure>Block, and its exported object <Structure>Block.
#define KYR_DIMEARLY_DECLARE_TABLE(Structure, EarlyObject, FirstBlock, SecondBlock, NbInt, NbDbl, NbStr, NbLnk, NbCmp, \
                                   NbOct)                                                                              \
    class KyrDrw##Structure##Block : public KyrDimEarlyAttrTable {                                                     \
    public:                                                                                                            \
        static constexpr int NbDescriptors = 0 KYR_DIMEARLY_##Structure(KYR_DIMEARLY_COUNT_ONE);                       \
        static constexpr int NbIntegers = NbInt, NbDoubles = NbDbl, NbStrings = NbStr, NbLinks = NbLnk,                \
                             NbComponents = NbCmp, NbOctets = NbOct;                                                   \
        KyrDrw##Structure##Block();                                                                                    \
        ~KyrDrw##Structure##Block() override;                                                                          \
        int GetNbIntegers() const override { return NbIntegers; }                                                      \
        int GetNbDoubles() const override { return NbDoubles; }                                                        \
        int GetNbStrings() const override { return NbStrings; }                                                        \
        int GetNbLinks() const override { return NbLinks; }                                                            \
        int GetNbComponents() const override { return NbComponents; }                                                  \
        int GetNbOctets() const override { return NbOctets; }                                                          \
        KYR_DIMEARLY_##Structure(KYR_DIMEARLY_ACCESSOR)                                                                \
                                                                                                                       \
            private : KyrDimEarlyAttrDescriptor _descriptors[NbDescriptors];                                           \
    };                                                                                                                 \
    extern const KyrDrw##Structure##Block Structure##Block;

KYR_DIMEARLY_STRUCTURES(KYR_DIMEARLY_DECLARE_TABLE)
