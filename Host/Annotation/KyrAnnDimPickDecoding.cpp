/*
 * Answers a pick with a scripted code without reading the path; the code and the count of decodes
 * share one session state, and both start at 0.
 */
#include "KyrAnnDimPickDecoding.h"

#include "KyrHostSession.h"

namespace {
struct DecodingState : KyrSessionState {
    int answer = 0;
    int calls = 0;
};
}  // namespace

namespace ann::dim {
int DecodeDimPickPath(KyrPickPath*) {
    DecodingState& state = KyrHostSession::State<DecodingState>();
    ++state.calls;
    return state.answer;
}
void SetDecodeDimPickPathAnswer(int answer) {
    KyrHostSession::State<DecodingState>().answer = answer;
}
int DecodeDimPickPathCalls() {
    return KyrHostSession::State<DecodingState>().calls;
}
}  // namespace ann::dim
