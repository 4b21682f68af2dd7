// The legacy geometric tolerance frame ("DrwGDT") through the tolerance-frame interface: its rows, their
// tolerance and datum references are read; every change of a row is refused.
#pragma once
#include "KyrIDrwGDT.h"
#include "KyrLgcAnnAnnotation.h"

class KyrDrwGDT : public KyrLgcAnnAnnotation, public virtual KyrIDrwGDT {
    KyrDeclareClass;

public:
    // "AnnGDT".
    KyrString GetType() override;
    int GetNbGDTRow() override;
    int GetNbGDTReference(int row) override;
    void SetGDTToleranceType(int row, int type) override;
    void SetGDTTolerance(int row, int valueType, KyrUnicodeString value, int modifier) override;
    void AddGDTReference(int row, KyrUnicodeString datum, int modifier) override;
    void SetGDTReference(int row, int reference, const KyrUnicodeString& datum, int modifier) override;
    void DelGDTReference(int row, int reference) override;
    int GetGDTToleranceType(int row) override;
    void GetGDTTolerance(int row, int& valueType, KyrUnicodeString& value, int& modifier) override;
    void GetGDTReference(int row, int reference, KyrUnicodeString& datum, int& modifier) override;
};
