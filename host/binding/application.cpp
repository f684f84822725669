/*
 * Builds the host behind the public Application class and forwards its calls. The constructor
 * creates the parts, registers the handlers for printing, saving and transactions, and then
 * creates the working drawing. Later calls reach the session, the graphics or the application
 * object through the context, while jobs arrive through the job center.
 */
#include <cstdio>
#include <span>
#include <utility>

#include <platform/component/class_factory.h>
#include <platform/text/paths.h>
#include <platform/text/unicode.h>
#include <zyndb/database.h>
#include <zynhost/application.h>

#include "host/binding/context.h"
#include "host/binding/locator.h"
#include "host/objects/jobs.h"
#include "host/sheet/sheet_template.h"
#include "host/storage/native_file.h"
#include "host/storage/replace_file.h"
#include "host/storage/save_job.h"

namespace zynhost {
namespace {

bool printToStandardOutput(const Job& job) {
  // The flush makes a failed write show up in this job's result instead of going unnoticed in the
  // buffer.
  return std::fputs(zyn::toUtf8(job.text()).c_str(), stdout) != EOF && std::fflush(stdout) == 0;
}

// The handlers keep a reference to the stack, so it must outlive the job center. In Parts it does,
// since the context is declared before the jobs and is destroyed after them.
void addTransactionJobs(JobCenter& jobs, TransactionStack& transactions) {
  jobs.on(kJobStartTransaction, [&transactions](const Job&) {
    transactions.start(*make<Transaction>());
    return true;
  });
  // A job ends what a job has started, and leaves the transactions of the managers that were started within it.
  jobs.on(kJobEndTransaction, [&transactions](const Job&) { return transactions.endLastStartedBy(nullptr); });
}

}  // namespace

// The order of the members matters. The connection holds pointers to the locator, the context and
// the jobs, so it stands last: it is built when they exist and is destroyed before them.
struct Application::Parts {
  Ref<Locator> locator = makeComponent<Locator>();
  Context context;
  JobCenter jobs;
  ClassRegistration sheetTemplates{sheetTemplateClassId(),
                                   [] { return Ref<IUnknown>(makeComponent<SheetTemplate>()); }};
  HostConnection connection{{locator.get(), &context, &jobs}};
};

Application::Application() : parts_(std::make_unique<Parts>()) {
  parts_->jobs.on(kJobPrintText, printToStandardOutput);
  parts_->jobs.on(kJobSaveDrawing, runSaveJob);
  addTransactionJobs(parts_->jobs, parts_->context.session().transactions());
  ZynDbDatabase::CreateObject(nullptr);  // the working drawing, which frees this wrapper when it ends
}

// The drawings end first, while their wrappers' destructors can still reach the host.
Application::~Application() { parts_->context.session().end(); }

std::string Application::picture() const { return parts_->context.graphics().picture(); }

void Application::setPictureWindow(double x, double y, double width, double height) {
  GraphicsSystem& graphics = parts_->context.graphics();
  graphics.setWindow(x, y, width, height);
  // Comes after setWindow, so that the refresh already finds the new window.
  graphics.refresh(kRefreshWindow);
}

bool Application::savePicture(const wchar_t* fileName) const {
  const std::string document = picture();
  const auto path = fileName ? zyn::toPath(fileName) : std::nullopt;
  // The bytes are only a view of the local string, which has to live until replaceFile returns. A
  // null or unconvertible name gives false before the file system is touched.
  return path && replaceFile(parts_->context.session().fileSystem(), *path, {std::as_bytes(std::span(document))});
}

void Application::clearPicture() { parts_->context.graphics().clear(); }

void Application::setPrinter(std::function<void(const std::wstring& text)> printer) {
  // An empty function brings back printing to standard output, as calling it would throw.
  if (!printer) return parts_->jobs.on(kJobPrintText, printToStandardOutput);
  parts_->jobs.on(kJobPrintText, [printer = std::move(printer)](const Job& job) {
    // A printer returns nothing, so the job counts as done unless the printer throws.
    printer(job.text());
    return true;
  });
}

void Application::addComponent(IUnknown* component) { parts_->context.app().addComponent(component); }

void Application::setFileSystem(FileSystem& fileSystem) { parts_->context.session().setFileSystem(fileSystem); }

bool Application::saveInVersion(ZynDbDatabase& drawing, const wchar_t* fileName, std::uint32_t version) {
  Database* database = as<Database>(drawing.implementation());
  const auto path = fileName ? zyn::toPath(fileName) : std::nullopt;
  // Both ends of the version range are allowed. The checks run from left to right, so the database
  // and the path are dereferenced only once they are known to exist.
  return database && path && version >= FileHeader::kFirstVersion && version <= FileHeader::kVersion &&
         saveNativeFile(parts_->context.session().fileSystem(), *path, *database, version);
}

}  // namespace zynhost
