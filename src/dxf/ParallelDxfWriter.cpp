/*
 * Packs the layout's drawing calls into a byte buffer and turns them into file text a round at a
 * time, beside the layout when a thread can be had. Keep fills kept_; EndRound waits for the round
 * before, swaps the two buffers and wakes the thread in Format, which cuts formatting_ into
 * pieces, replays each into its own DxfWriter and writes the texts in order. The mutex guards
 * roundOut_, stop_ and error_, and the buffers change hands through roundOut_. Flush must come
 * last, since it alone writes the trailer.
 */
#include "dxf/ParallelDxfWriter.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "dxf/AvailableCores.h"
#include "dxf/DxfWriter.h"
#include "dxf/FormatWorkers.h"
#include "dxf/WorkerThread.h"
#include "io/ByteOutput.h"

namespace dunmalet {

namespace {

// Below this many entities a piece is not worth handing to another thread.
constexpr size_t kPieceEntities = 2048;
constexpr unsigned kMaxThreads = 4;
// A round is cut only at marks. A second piece needs 4096 entities, which is 16 marks, so no piece
// comes out empty.
constexpr size_t kMarkEvery = 256;

}  // namespace

ParallelDxfWriter::ParallelDxfWriter(std::string_view prelude, ByteOutput& out, size_t roundEntities,
                                     unsigned threads)
    : out_(out), roundEntities_(std::max<size_t>(1, roundEntities))
{
    threads_ = threads ? threads : std::clamp(AvailableCores(), 1u, kMaxThreads);
    // A packed entity takes about twenty bytes.
    kept_.bytes.resize(std::min(roundEntities_, kRoundEntities) * 24);
    // Goes out before the thread exists, so the output has one user at a time.
    Write(prelude);
    try {
        formatter_ = std::make_unique<WorkerThread>([this] { Format(); });
    } catch (const std::system_error&) {
        // No thread to be had: each round is formatted where it ends, one after the other.
    } catch (const std::bad_alloc&) {
    }
}

bool ParallelDxfWriter::PaysOff() { return AvailableCores() >= 4; }

ParallelDxfWriter::~ParallelDxfWriter()
{
    // A layout that stopped or failed may leave a round out; the thread ends it first.
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    handed_.notify_all();
    formatter_.reset();
}

// Must match the handles DxfWriter spends on the same call, since a piece starts from the handle
// counted here: after 256 lines the next mark holds 257, after 256 segments 1025.
std::uint32_t ParallelDxfWriter::HandlesOf(Kind kind)
{
    // A polyline takes one handle for itself, one for each of its two vertices and one for its end.
    switch (kind) {
    case Kind::SegmentI:
    case Kind::SegmentD:
    case Kind::RingI:
    case Kind::RingD: return 4;
    default: return 1;
    }
}

// Packs one call: a LineI takes 1 + 4 × 4 = 17 bytes, a Text of 5 bytes 1 + 4 + 4 + 8 + 4 + 5 =
// 26. The values must come in the order Replay reads them.
template <typename... T>
void ParallelDxfWriter::Keep(Kind kind, std::string_view utf8, T... values)
{
    Round& r = kept_;
    if (r.entities % kMarkEvery == 0) r.marks.push_back({static_cast<std::uint32_t>(r.used), nextHandle_});
    const bool texted = kind == Kind::Text || kind == Kind::TextVertical || kind == Kind::TextFit;
    const std::uint32_t textSize = static_cast<std::uint32_t>(utf8.size());
    const size_t n = 1 + (sizeof(T) + ... + 0) + (texted ? sizeof textSize + textSize : 0);
    if (r.bytes.size() - r.used < n) r.bytes.resize(std::max(2 * r.bytes.size(), r.used + n));
    char* p = r.bytes.data() + r.used;
    *p++ = static_cast<char>(kind);
    ((std::memcpy(p, &values, sizeof values), p += sizeof values), ...);
    if (texted) {
        std::memcpy(p, &textSize, sizeof textSize);
        std::memcpy(p + sizeof textSize, utf8.data(), textSize);
    }
    r.used += n;
    ++r.entities;
    nextHandle_ += HandlesOf(kind);
    if (r.entities >= roundEntities_) EndRound();
}

namespace {

template <typename T>
T Take(const char*& p)
{
    T v;
    // Copied out because the packed numbers are not aligned.
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

std::string_view TakeText(const char*& p)
{
    const auto n = Take<std::uint32_t>(p);
    // Points into the round's bytes, which stay put until the round is done.
    const std::string_view text(p, n);
    p += n;
    return text;
}

}  // namespace

void ParallelDxfWriter::Replay(const char*& p, DxfWriter& w)
{
    // The numbers are taken one by one in the order they were kept.
    const auto kind = static_cast<Kind>(*p++);
    switch (kind) {
    case Kind::LineI:
    case Kind::SegmentI: {
        // Declarators of one declaration are evaluated left to right, but the arguments of a call
        // in no fixed order, so a call must not hold two reads.
        const int x1 = Take<int>(p), y1 = Take<int>(p), x2 = Take<int>(p), y2 = Take<int>(p);
        if (kind == Kind::LineI) w.AddLine(x1, y1, x2, y2);
        else w.AddWideSegment(x1, y1, x2, y2, Take<double>(p));
        break;
    }
    case Kind::LineD:
    case Kind::SegmentD: {
        const double x1 = Take<double>(p), y1 = Take<double>(p), x2 = Take<double>(p), y2 = Take<double>(p);
        if (kind == Kind::LineD) w.AddLine(x1, y1, x2, y2);
        else w.AddWideSegment(x1, y1, x2, y2, Take<double>(p));
        break;
    }
    case Kind::Text:
    case Kind::TextVertical: {
        const int x = Take<int>(p), y = Take<int>(p);
        const double height = Take<double>(p);
        const std::string_view text = TakeText(p);
        if (kind == Kind::Text) w.AddText(x, y, height, text);
        else w.AddTextVertical(x, y, height, text);
        break;
    }
    case Kind::TextFit: {
        const int x = Take<int>(p), y = Take<int>(p), width = Take<int>(p);
        const double height = Take<double>(p);
        w.AddTextFit(x, y, width, height, TakeText(p));
        break;
    }
    case Kind::RingI: {
        const int x = Take<int>(p), y = Take<int>(p);
        const double width = Take<double>(p), diameter = Take<double>(p);
        w.AddRing(x, y, width, diameter);
        break;
    }
    case Kind::RingD: {
        const double x = Take<double>(p), y = Take<double>(p), width = Take<double>(p), diameter = Take<double>(p);
        w.AddRing(x, y, width, diameter);
        break;
    }
    }
}

void ParallelDxfWriter::WaitForRound()
{
    std::unique_lock lock(mutex_);
    handed_.wait(lock, [&] { return !roundOut_; });
    // An error of the formatting thread surfaces here, on the layout's thread, and is cleared so
    // that it is thrown once.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void ParallelDxfWriter::EndRound()
{
    // formatting_ belongs to the thread until this returns, so the swap must come after it.
    WaitForRound();
    if (kept_.entities == 0) return;
    std::swap(kept_, formatting_);
    kept_.used = 0;
    kept_.entities = 0;
    kept_.marks.clear();
    if (!formatter_) {
        FormatAndWrite(formatting_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        roundOut_ = true;
    }
    handed_.notify_all();
}

void ParallelDxfWriter::Format()
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            handed_.wait(lock, [&] { return roundOut_ || stop_; });
            if (!roundOut_) return;
        }
        std::exception_ptr error;
        try {
            // Runs outside the lock: roundOut_ alone keeps the layout away from formatting_.
            FormatAndWrite(formatting_);
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        if (error && !error_) error_ = error;
        // Falls even after a failure, or the layout would wait forever.
        roundOut_ = false;
        handed_.notify_all();
    }
}

void ParallelDxfWriter::FormatAndWrite(const Round& round)
{
    // With 4 threads 16384 entities give 8, held to 4 pieces; 5000 give 2 and 1000 give 1.
    const size_t pieces = std::clamp<size_t>(round.entities / kPieceEntities, 1, threads_);
    while (pieces_.size() < pieces) {
        pieces_.push_back(std::make_unique<DxfWriter>());
        // A packed entity comes to about five times its size in the file.
        pieces_.back()->Reserve(round.used / pieces * 6);
    }
    // Piece p starts at a mark, with the handle kept there.
    const auto markOf = [&](size_t p) { return round.marks[round.marks.size() * p / pieces]; };
    const char* bytes = round.bytes.data();
    const auto format = [&](size_t p) {
        DxfWriter& w = *pieces_[p];
        w.Reset();
        // 5000 entities have 20 marks, so piece 1 of 2 starts at mark 10, entity 2560.
        const Mark first = markOf(p);
        w.SetNextHandle(first.handle);
        const char* at = bytes + first.offset;
        const char* end = bytes + (p + 1 < pieces ? markOf(p + 1).offset : round.used);
        while (at < end) Replay(at, w);
    };
    if (pieces == 1) {
        format(0);
    } else {
        // The calling thread formats too, hence one less.
        if (!workers_) workers_ = std::make_unique<FormatWorkers>(threads_ - 1);
        workers_->Run(pieces, format);
    }
    // Run has returned, so every text is complete; the order of the pieces is the order of the
    // layout.
    for (size_t p = 0; p < pieces; ++p) Write(pieces_[p]->Text());
}

void ParallelDxfWriter::Write(std::string_view bytes)
{
    // After a first failure nothing more is written. ok_ needs no lock, as the layout's thread
    // touches it only while no round is out.
    if (ok_ && !bytes.empty()) ok_ = out_.Write(bytes);
}

bool ParallelDxfWriter::Flush()
{
    // Hands over the last round; the wait after it sees that round out before the trailer follows.
    EndRound();
    WaitForRound();
    Write(DxfWriter::TrailerText());
    return ok_;
}

// Ints and reals keep separate kinds, so that Replay calls the same overload as the layout did.
void ParallelDxfWriter::AddLine(int x1, int y1, int x2, int y2) { Keep(Kind::LineI, {}, x1, y1, x2, y2); }
void ParallelDxfWriter::AddLine(double x1, double y1, double x2, double y2) { Keep(Kind::LineD, {}, x1, y1, x2, y2); }
void ParallelDxfWriter::AddText(int x, int y, double height, std::string_view utf8)
{
    Keep(Kind::Text, utf8, x, y, height);
}
void ParallelDxfWriter::AddTextVertical(int x, int y, double height, std::string_view utf8)
{
    Keep(Kind::TextVertical, utf8, x, y, height);
}
void ParallelDxfWriter::AddTextFit(int x, int y, int width, double height, std::string_view utf8)
{
    Keep(Kind::TextFit, utf8, x, y, width, height);
}
void ParallelDxfWriter::AddWideSegment(int x1, int y1, int x2, int y2, double width)
{
    Keep(Kind::SegmentI, {}, x1, y1, x2, y2, width);
}
void ParallelDxfWriter::AddWideSegment(double x1, double y1, double x2, double y2, double width)
{
    Keep(Kind::SegmentD, {}, x1, y1, x2, y2, width);
}
void ParallelDxfWriter::AddRing(int x, int y, double width, double diameter) { Keep(Kind::RingI, {}, x, y, width, diameter); }
void ParallelDxfWriter::AddRing(double x, double y, double width, double diameter)
{
    Keep(Kind::RingD, {}, x, y, width, diameter);
}

}  // namespace dunmalet
