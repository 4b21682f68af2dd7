// KyrILgcText on the legacy text element: element number, visualisation points and box, visualisation scale and
// angle; every change of the text is refused.
#include "Extension_LgcText.h"

#include <algorithm>

#include "KyrInternalCheck.h"
#include "KyrLgcElementNumber.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrLgcVisuScale.h"
#include "KyrvaModel.h"

// Reads the display geometry of a legacy text element through the legacy drawing routines, which
// know the element by number. Prepare gets that number and sets the visualisation context before
// the points or the box are read. The operations that would change the text go through Refuse,
// which reports a failed check and leaves the element as it was.
KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\Extension_LgcText");

KyrImplementClass(Extension_LgcText, CacheExtension, KyrBaseUnknown, Kyr_98_1);

namespace {
void Refuse(const char* operation) {
    char detail[96] = "On ne passe plus par Extension_LgcText::";
    size_t used = std::char_traits<char>::length(detail);
    // The copy is bounded by what the prefix leaves: its 40 characters leave 56 of the 96 bytes
    // for the operation name.
    KyrUtf8::CopyBounded(detail + used, sizeof detail - used, operation);
    KyrReportInternalCheck("", detail, kyrCheckSource, __LINE__);
}
}  // namespace

// Returns 0 when the element number is below 1, and the visualisation context is then left unset.
int Extension_LgcText::Prepare() {
    int n = GetJele();
    if (!KyrCheckBool(n >= 1, "")) return 0;
    SetCurrentAnndVisuContext(2);
    return n;
}

void Extension_LgcText::NoOperation(int) {}

int Extension_LgcText::GetJele() {
    return KyrLgcElementNumber(this, kyrCheckSource, __LINE__, true);
}

void Extension_LgcText::ModifyPosition(double, double) {
    Refuse("ModifyPosition");
}

int Extension_LgcText::AddSymbolBox(int) {
    Refuse("AddSymbolBox");
    return 0;
}

int Extension_LgcText::AddToleranceBox(int) {
    Refuse("AddToleranceBox");
    return 0;
}

int Extension_LgcText::AddReferenceBox(int) {
    Refuse("AddReferenceBox");
    return 0;
}

int Extension_LgcText::AddLeader(KyrBaseUnknown_var leader) {
    Refuse("AddLeader");
    leader = nullptr;
    return 0;
}

// Appends to both lists in step, so a point and its code share an index. Once the session is
// begun, each way out must end it.
void Extension_LgcText::GetVisuPoints(KyrRawCollPV& points, KyrRawCollint& codes) {
    int n = Prepare();
    KyrvaEntity* entity = GetKyrvaEntity(GetImpl(0));
    if (!entity) return;
    BeginPRJSession(entity);
    int visualised = 0, err = 0;
    giucnz(&n, &visualised, &err);
    if (err != 0 || visualised <= 0) {
        EndPRJSession(entity);
        return;
    }
    double xy[2 * KyrLgcVisuPointCapacity] = {0};
    int visuCodes[KyrLgcVisuPointCapacity] = {0};
    char unused[24] = {0};
    int count = 0;
    tcvisu(&visualised, &err);
    tcvptn(xy, &count, visuCodes, unused, &err);
    tcvend(&err);
    EndPRJSession(entity);
    // The routine may count more points than its arrays hold: only those it filled are read.
    count = std::min(count, KyrLgcVisuPointCapacity);
    for (int i = 0; i < count; ++i) {
        // Coordinates are interleaved: point 2 is read from xy[4] and xy[5]. Each pair is
        // allocated with new[] and handed over through the list, so its receiver must release it
        // with delete[].
        double* point = new double[2]{xy[2 * i], xy[2 * i + 1]};
        points.Append(point);
        codes.Append(visuCodes[i]);
    }
}

int Extension_LgcText::ModifySubText(int, int, KyrUnicodeString) {
    Refuse("ModifySubText");
    return 0;
}

// Without a valid element number the four points keep the values the caller gave them.
void Extension_LgcText::GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3, KyrMathPoint2D& q4) {
    int n = Prepare();
    if (n <= 0) return;
    char unused8[8] = {0}, unused4[4] = {0};
    double corners[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    gygenc(unused8, &n, corners, unused4);
    // The routine's corner order differs from the interface's: q1 to q4 take its pairs 3, 2, 0 and
    // 1, counted from zero.
    q1.SetCoord(corners[6], corners[7]);
    q2.SetCoord(corners[4], corners[5]);
    q3.SetCoord(corners[0], corners[1]);
    q4.SetCoord(corners[2], corners[3]);
}

// The element is not passed on, so scale and angle are not looked up per text.
void Extension_LgcText::GetVisuScaleAndAngle(double& scale, double& angle) {
    KyrLgcVisuScale::Get(scale, angle);
}

void Extension_LgcText::SetVisuScaleAndAngle(double scale, double angle) {
    KyrLgcVisuScale::Set(scale, angle);
}
