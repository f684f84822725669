#pragma once

namespace Plenk {

/// The result of nearly every operation.
enum ErrorStatus : int {
  kOk = 0,
  kNotImplemented = 1,  ///< This class does not provide the operation.
  /// The implementation lacks the interface that the operation needs, or a host object that it needs is missing;
  /// most setters answer `kNotAvailable` for a missing interface instead. A failed host operation answers it only
  /// where the operation looks at the host's result, as reading a native file, exporting and importing DWG, drawing,
  /// transforming and appending an attribute do. Elsewhere that result goes unexamined: a setter answers `kOk` once its
  /// value has gone to the host.
  kNotApplicable = 2,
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
