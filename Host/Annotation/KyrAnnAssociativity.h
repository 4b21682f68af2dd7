// An associativity record of the annotation modeler: how a dimension hangs on one geometric element, as six
// integer words and four reals, counted from 1. Word 1 is the record's kind, word 2 the point code, word 6 the
// cell index (1 unless set); a new record codes no point (code 4) and no side (word 5 = 3); real 1 is the annotation data version the record was computed with, real 3 the
// parameter of the point on its geometry. A position outside the range reads 0 and writes nothing.
#pragma once

class KyrAnnAssociativity {
public:
    int GetInt(int position) const { return position >= 1 && position <= 6 ? _ints[position - 1] : 0; }
    void SetInt(int position, int value) {
        if (position >= 1 && position <= 6) _ints[position - 1] = value;
    }
    double GetReal(int position) const { return position >= 1 && position <= 4 ? _reals[position - 1] : 0.0; }
    void SetReal(int position, double value) {
        if (position >= 1 && position <= 4) _reals[position - 1] = value;
    }

    // Whether the selection the record is for was made on a draw item (1) or not (0, until set); a mark of the
    // record beside its words, not stored with them.
    int GetDrawItemMark() const { return _drawItemMark; }
    void SetDrawItemMark(int mark) { _drawItemMark = mark; }

    // How the record refers to its geometry beside its words: a mode (0 none, 1 by a reference value, 2 by two
    // integers and a reference value; 0 until set), the two integers (1 and 2; 0 outside) and the value.
    int GetMode() const { return _mode; }
    void SetMode(int mode) { _mode = mode; }
    int GetModeInt(int position) const { return position == 1 || position == 2 ? _modeInts[position - 1] : 0; }
    void SetModeInt(int position, int value) {
        if (position == 1 || position == 2) _modeInts[position - 1] = value;
    }
    double GetReferenceValue() const { return _referenceValue; }
    void SetReferenceValue(double value) { _referenceValue = value; }

private:
    int _ints[6] = {0, 4, 0, 0, 3, 1};
    int _drawItemMark = 0;
    double _reals[4] = {0.0, 0.0, 0.0, 0.0};
    int _mode = 0;
    int _modeInts[2] = {0, 0};
    double _referenceValue = 0.0;
};
