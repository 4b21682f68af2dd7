// The legacy model's routines on curves: the curve record of a dimension element, the current model by number,
// the chains and data blocks of curve elements and their canonical form, and the translator that makes a legacy
// curve element from a p-curve of the geometric modeler. Arguments by pointer; every call is journalled with the
// other legacy routines.
//
// A legacy curve record is a run of doubles with three doubles of information; a record holds at most
// KyrLgcCurveRecordMax doubles. A curve element of type 247 (a circle or arc) has block 2 = {centre x, centre y,
// radius, start angle, end angle} and block 3 = {centre x, centre y, radius}; a line element (type 241) has
// block 2 = {start x, start y, end x, end y} and no block 3. A curve element is its own curve sub-element
// (chain entry 122).
#pragma once
#include <map>
#include <string>
#include <vector>

class KyrGeoFactory;
class KyrPCurve;

constexpr long long KyrLgcCurveRecordMax = 1 << 16;

// size: the curve record's size the element declares (its record's own length when it declares none); 0 for an
// element without record or no live element of the current model.
void tcblc1(int* element, long long* size);
// Copies the record's first size doubles into data (what the record does not hold is left) and its three
// doubles of information; status 0, or 1 (nothing written) for no live element or a size below 1.
void tcblcu(int* element, long long* size, double* data, double information[3], int* status);
// Makes the model of that number current; status 1 (nothing changed) for an unknown number.
void zapges(int* model, int* status);
// found: the element at that chain entry of the element, 0 when none.
void lecchn(int* element, int* entry, int* found);
// The address and size of a data block of the element (null and 0 when it has none); the address stays valid
// until the element changes.
void adresc(int* element, int* block, double** address, int* size);
// Prepares a data block for its canonical form: status 0 when every value is finite, else 1.
void canal(int* element, int* block, int* status);
// The canonical form of a data block into the buffer (capacity doubles): its values, as many as fit;
// information: its first three values (zeros beyond it). finalSize: the doubles written, 0 when the block is
// missing, empty or not finite.
void cancrb(int* element, int* block, double* buffer, int* capacity, double information[3], int* finalSize);

// The current-to-legacy translator of a factory: it makes, in the current legacy model, the curve element of a
// p-curve (a p-circle type 247, a p-line type 241). A test may script the element it makes instead
// (KyrLgcCurveScript) or make it refuse.
class KyrZeoToLgcTranslator {
public:
    explicit KyrZeoToLgcTranslator(KyrGeoFactory* factory) : _factory(factory) {}
    // Initialises the translator (the mode is recorded).
    void Init(int mode);
    // The number of the element made, 0 when none is (no current model, no curve, or scripted so).
    int Translate(KyrPCurve* curve);

private:
    KyrGeoFactory* _factory;
};
// The translator of the factory (the topological data and skill select nothing); null for a null factory or
// while the session's script refuses it.
KyrZeoToLgcTranslator* CreateZeoToLgcTranslator(void* topologicalData, KyrGeoFactory* factory, int skill);

// What the translators of a session make, for tests: refuse (no translator), make nothing, or make an element of
// that late type with those data blocks and declared chain.
struct KyrLgcCurveScript {
    bool refuse = false;
    bool scripted = false;
    std::string lateType;
    std::map<int, std::vector<double>> blocks;
};
KyrLgcCurveScript& KyrLgcCurveScripting();
