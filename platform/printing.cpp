// The print job on the default printer, handed to the back end call by call.
#include "platform/printing.h"

#include <utility>

#include "platform/backend.h"

namespace platform {

namespace {

struct Job {
    bool open = false;
    bool dropped = false; // the check said stop: every later call fails
    std::function<bool()> goOn;
    int lastError = 0;
};

Job job;

// A call's answer: 0 went well, anything else is its failure.
bool Answer(int code) {
    if (code != 0) {
        job.lastError = code;
        return false;
    }
    return true;
}

// Whether a call of the job may reach the back end; false, with the job's failure, when not.
bool MayCall() {
    if (!job.open) {
        return Answer(kPrintErrorGeneral);
    }
    return !job.dropped || Answer(kPrintErrorCancelled);
}

// Asks the job's check whether to go on; once it says no, the job is dropped.
bool StillGoing() {
    if (job.goOn && !job.goOn()) {
        job.dropped = true;
        return Answer(kPrintErrorCancelled);
    }
    return true;
}

} // namespace

bool OpenDefaultPrinter(Size& page, std::function<bool()> goOn) {
    if (job.open || !ActiveBackend().openPrinter(page)) {
        return false;
    }
    job = Job{true, false, std::move(goOn), 0};
    return true;
}

bool IsPrinterOpen() {
    return job.open;
}

bool StartPrintDocument(std::string_view name) {
    return MayCall() && Answer(ActiveBackend().startPrintDocument(name));
}

bool StartPrintPage() {
    return MayCall() && Answer(ActiveBackend().startPrintPage());
}

void PrintText(const PrintedText& text) {
    if (job.open && !job.dropped) {
        ActiveBackend().printText(text);
    }
}

bool EndPrintPage() {
    return MayCall() && Answer(ActiveBackend().endPrintPage()) && StillGoing();
}

bool EndPrintDocument() {
    return MayCall() && StillGoing() && Answer(ActiveBackend().endPrintDocument());
}

int LastPrintError() {
    return job.lastError;
}

void ClosePrinter() {
    if (job.open) {
        ActiveBackend().closePrinter();
    }
    job.open = false;
    job.dropped = false;
    job.goOn = nullptr;
}

void PassWaitingEvents() {
    ActiveBackend().passWaitingEvents();
}

void ResetPrinting() {
    ClosePrinter();
    job = Job{};
}

} // namespace platform
