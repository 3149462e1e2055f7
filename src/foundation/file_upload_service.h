/// Uploads the files that go with a feedback report. A request error is logged and answers false.
#pragma once

#include "engine/tasks/task.h"

namespace quorvane::FileUploadService {

/// Uploads every log file and deletes each one that is accepted. True when all were.
Task<bool> UploadLog();

/// Uploads the signed-in user's game record, then the journey record if there is one.
Task<bool> UploadRecord();

}  // namespace quorvane::FileUploadService
