// Basic types and status codes of the host platform.
#pragma once
#include <cstdint>

// Exactly 32 bits and signed, so codes with the top bit set are negative; SUCCEEDED and FAILED
// test only the sign.
typedef int32_t HRESULT;
typedef uint32_t ULONG;
typedef int KyrBoolean;

#define S_OK ((HRESULT)0x00000000L)
// Not negative, so SUCCEEDED(S_FALSE) is true; compare with S_OK to tell them apart.
#define S_FALSE ((HRESULT)0x00000001L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
