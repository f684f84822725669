#pragma once

namespace Plenk {

/// The result of nearly every operation.
enum ErrorStatus : int {
  kOk = 0,
  kNotImplemented = 1,  ///< This class does not provide the operation.
  kNotApplicable = 2,   ///< The implementation lacks the interface that is needed, or the host operation failed.
  kInvalidInput = 3,
  kNoSheetData = 8,
  kReferenceMissing = 11,  ///< A linked object that the operation needs is absent.
  kNullArgument = 15,
  kNullObjectId = 16,
  kEmptyBlockName = 17,
  kKeyNotFound = 22,
  kIndexOutOfRange = 24,
  kAlreadyInDatabase = 26,
  kNullKey = 33,
  kWrongDatabase = 35,
  kNotOpenForWrite = 45,
  kWrongObjectClass = 46,
  kSaveFailed = 53,
  kObjectErased = 80,
  kAlreadyOpenForWrite = 83,
  kNoAttributes = 151,
  kOnlyVertex = 153,
  kNotAvailable = 335,  ///< No implementation, host context or such name; also a general failure.
  kNotSupported = 374,
  kTooManyHatchLines = 420,
  kNotHandledByHost = 431,
  kIterationUnsupported = 20051,
};

}  // namespace Plenk
