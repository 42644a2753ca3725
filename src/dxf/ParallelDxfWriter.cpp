#include "dxf/ParallelDxfWriter.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "dxf/DxfWriter.h"
#include "dxf/FormatWorkers.h"
#include "io/ByteOutput.h"

namespace dunmalet {

namespace {

// Below this many entities a piece is not worth handing to another thread.
constexpr size_t kPieceEntities = 2048;
constexpr unsigned kMaxThreads = 8;

int I(double v) { return static_cast<int>(v); }

}  // namespace

ParallelDxfWriter::ParallelDxfWriter(std::string_view prelude, ByteOutput& out, size_t roundEntities,
                                     unsigned threads)
    : out_(out), roundEntities_(std::max<size_t>(1, roundEntities))
{
    threads_ = threads ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    kept_.entities.reserve(std::min(roundEntities_, kRoundEntities));
    Write(prelude);
    formatter_ = std::thread([this] { Format(); });
}

ParallelDxfWriter::~ParallelDxfWriter()
{
    // A layout that stopped or failed may leave a round out; the thread ends it first.
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    handed_.notify_all();
    formatter_.join();
}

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

void ParallelDxfWriter::Keep(Kind kind, double a, double b, double c, double d, double e, std::string_view utf8)
{
    Entity& entity = kept_.entities.emplace_back();
    entity.kind = kind;
    entity.v[0] = a;
    entity.v[1] = b;
    entity.v[2] = c;
    entity.v[3] = d;
    entity.v[4] = e;
    entity.text = static_cast<std::uint32_t>(kept_.texts.size());
    entity.textSize = static_cast<std::uint32_t>(utf8.size());
    kept_.texts.append(utf8);
    nextHandle_ += HandlesOf(kind);
    if (kept_.entities.size() >= roundEntities_) EndRound();
}

void ParallelDxfWriter::Replay(const Entity& e, std::string_view texts, DxfWriter& w)
{
    const double* v = e.v;
    const std::string_view text = texts.substr(e.text, e.textSize);
    switch (e.kind) {
    case Kind::LineI: w.AddLine(I(v[0]), I(v[1]), I(v[2]), I(v[3])); break;
    case Kind::LineD: w.AddLine(v[0], v[1], v[2], v[3]); break;
    case Kind::Text: w.AddText(I(v[0]), I(v[1]), v[2], text); break;
    case Kind::TextVertical: w.AddTextVertical(I(v[0]), I(v[1]), v[2], text); break;
    case Kind::TextFit: w.AddTextFit(I(v[0]), I(v[1]), I(v[2]), v[3], text); break;
    case Kind::SegmentI: w.AddWideSegment(I(v[0]), I(v[1]), I(v[2]), I(v[3]), v[4]); break;
    case Kind::SegmentD: w.AddWideSegment(v[0], v[1], v[2], v[3], v[4]); break;
    case Kind::RingI: w.AddRing(I(v[0]), I(v[1]), v[2], v[3]); break;
    case Kind::RingD: w.AddRing(v[0], v[1], v[2], v[3]); break;
    }
}

void ParallelDxfWriter::WaitForRound()
{
    std::unique_lock lock(mutex_);
    handed_.wait(lock, [&] { return !roundOut_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void ParallelDxfWriter::EndRound()
{
    WaitForRound();
    if (kept_.entities.empty()) return;
    std::swap(kept_, formatting_);
    kept_.entities.clear();
    kept_.texts.clear();
    kept_.firstHandle = nextHandle_;
    {
        std::lock_guard lock(mutex_);
        roundOut_ = true;
    }
    handed_.notify_all();
}

void ParallelDxfWriter::Format()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        handed_.wait(lock, [&] { return roundOut_ || stop_; });
        if (!roundOut_) return;
        lock.unlock();
        std::exception_ptr error;
        try {
            FormatAndWrite(formatting_);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !error_) error_ = error;
        roundOut_ = false;
        handed_.notify_all();
    }
}

void ParallelDxfWriter::FormatAndWrite(const Round& round)
{
    const size_t n = round.entities.size();
    const size_t pieces = std::clamp<size_t>(n / kPieceEntities, 1, threads_);
    while (pieces_.size() < pieces) {
        pieces_.push_back(std::make_unique<DxfWriter>());
        // An entity takes about a hundred bytes.
        pieces_.back()->Reserve(n / pieces * 128);
    }
    // Each piece starts with the handle that follows the entities before it.
    std::vector<size_t> begin(pieces + 1, n);
    std::vector<std::uint32_t> handle(pieces);
    std::uint32_t h = round.firstHandle;
    for (size_t p = 0, i = 0; p < pieces; ++p) {
        begin[p] = n * p / pieces;
        for (; i < begin[p]; ++i) h += HandlesOf(round.entities[i].kind);
        handle[p] = h;
    }
    const Entity* entities = round.entities.data();
    const std::string_view texts = round.texts;
    const auto format = [&](size_t p) {
        DxfWriter& w = *pieces_[p];
        w.Reset();
        w.SetNextHandle(handle[p]);
        for (size_t i = begin[p]; i < begin[p + 1]; ++i) Replay(entities[i], texts, w);
    };
    if (pieces == 1) {
        format(0);
    } else {
        if (!workers_) workers_ = std::make_unique<FormatWorkers>(threads_ - 1);
        workers_->Run(pieces, format);
    }
    for (size_t p = 0; p < pieces; ++p) Write(pieces_[p]->Text());
}

void ParallelDxfWriter::Write(std::string_view bytes)
{
    if (ok_ && !bytes.empty()) ok_ = out_.Write(bytes);
}

bool ParallelDxfWriter::Flush()
{
    EndRound();
    WaitForRound();
    Write(DxfWriter::TrailerText());
    return ok_;
}

void ParallelDxfWriter::AddLine(int x1, int y1, int x2, int y2) { Keep(Kind::LineI, x1, y1, x2, y2); }
void ParallelDxfWriter::AddLine(double x1, double y1, double x2, double y2) { Keep(Kind::LineD, x1, y1, x2, y2); }
void ParallelDxfWriter::AddText(int x, int y, double height, std::string_view utf8)
{
    Keep(Kind::Text, x, y, height, 0, 0, utf8);
}
void ParallelDxfWriter::AddTextVertical(int x, int y, double height, std::string_view utf8)
{
    Keep(Kind::TextVertical, x, y, height, 0, 0, utf8);
}
void ParallelDxfWriter::AddTextFit(int x, int y, int width, double height, std::string_view utf8)
{
    Keep(Kind::TextFit, x, y, width, height, 0, utf8);
}
void ParallelDxfWriter::AddWideSegment(int x1, int y1, int x2, int y2, double width)
{
    Keep(Kind::SegmentI, x1, y1, x2, y2, width);
}
void ParallelDxfWriter::AddWideSegment(double x1, double y1, double x2, double y2, double width)
{
    Keep(Kind::SegmentD, x1, y1, x2, y2, width);
}
void ParallelDxfWriter::AddRing(int x, int y, double width, double diameter) { Keep(Kind::RingI, x, y, width, diameter); }
void ParallelDxfWriter::AddRing(double x, double y, double width, double diameter)
{
    Keep(Kind::RingD, x, y, width, diameter);
}

}  // namespace dunmalet
