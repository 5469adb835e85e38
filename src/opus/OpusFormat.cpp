/*
 * Encodes 16-bit PCM to Ogg Opus through libopusenc and edits the comments and output gain of
 * finished files. While encoding, the library hands its output to a callback that collects it in
 * memory, and each feed or finish then moves it to the caller's device. Editing holds the whole
 * file in memory: it is split into pages and two header packets, the headers are rebuilt, and the
 * old audio pages follow with new numbers and checksums, never re-encoded. Encoding failures are
 * thrown as EncodeError; reading and writing comments return false instead.
 */
#include "opus/OpusFormat.h"

#include <ogg/ogg.h>
#include <opus/opusenc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QtEndian>
#include <vector>

namespace {

constexpr int kRate = 44100;            // Hz, resampled to 48 kHz by the library
constexpr int64_t kBlockFrames = 8192;  // frames handed to the encoder at once

QString opusError(const char* call, int error) {
  return QCoreApplication::translate("OpusFormat", "Ошибка Opus: %1 (%2)")
      .arg(QString::fromLatin1(call), QString::fromUtf8(ope_strerror(error)));
}

// One Opus file's encoder. What the library writes is gathered and written to the device once
// a block.
class OpusStream : public EncoderStream {
 public:
  OpusStream(int bitrate, int channels) : channels_(channels) {
    comments_ = ope_comments_create();
    if (!comments_) throw EncodeError(opusError("ope_comments_create", OPE_ALLOC_FAIL));
    const OpusEncCallbacks callbacks = {&OpusStream::gather, &OpusStream::closed};
    int error = OPE_OK;
    // The library passes this back to the callbacks, so the object must stay at its address while
    // the encoder lives.
    encoder_ =
        ope_encoder_create_callbacks(&callbacks, this, comments_, kRate, channels, 0, &error);
    if (!encoder_) throw EncodeError(opusError("ope_encoder_create_callbacks", error));
    // The setting is in kbit/s and the library takes bit/s: 160 becomes 160000.
    if ((error = ope_encoder_ctl(encoder_, OPUS_SET_BITRATE(bitrate * 1000))) != OPE_OK ||
        (error = ope_encoder_ctl(encoder_, OPUS_SET_VBR(1))) != OPE_OK)
      throw EncodeError(opusError("ope_encoder_ctl", error));
  }
  ~OpusStream() override {
    if (encoder_) ope_encoder_destroy(encoder_);
    ope_comments_destroy(comments_);
  }

  // A frame holds one 2-byte sample per channel, so a block is 8192 * 2 * 2 = 32768 bytes in
  // stereo and 16384 in mono.
  int64_t blockBytes() const override { return kBlockFrames * 2 * channels_; }

  void feed(const uint8_t* pcm, int64_t bytes, QFileDevice& out) override {
    const int64_t samples = bytes / 2;
    wide_.resize(static_cast<size_t>(samples));
    // Samples are joined low byte first whatever the host's byte order; the cast restores the
    // sign: FF FF gives 65535, then -1.
    for (int64_t i = 0; i < samples; ++i)
      wide_[i] = static_cast<opus_int16>(pcm[2 * i] | pcm[2 * i + 1] << 8);
    // The library counts samples per channel: 32768 stereo bytes are 16384 samples, passed as
    // 8192.
    const int error =
        ope_encoder_write(encoder_, wide_.data(), static_cast<int>(samples / channels_));
    if (error != OPE_OK) throw EncodeError(opusError("ope_encoder_write", error), error);
    flush(out);
  }

  void finish(QFileDevice& out) override {
    // Draining makes the library encode what it still buffers and end the stream. Those last pages
    // arrive through gather, hence the flush afterwards; no feed may follow.
    const int error = ope_encoder_drain(encoder_);
    if (error != OPE_OK) throw EncodeError(opusError("ope_encoder_drain", error), error);
    flush(out);
  }

 private:
  // A short write counts as a failure. The buffer is emptied only after all of it was accepted.
  void flush(QFileDevice& out) {
    if (!pending_.isEmpty() && out.write(pending_) != pending_.size())
      throw EncodeError(QCoreApplication::translate("OpusFormat", "Write error"));
    pending_.clear();
  }

  // Called from inside the library's write and drain calls. The bytes are copied because they
  // belong to the library; 0 reports success, and device errors surface later, in flush.
  static int gather(void* self, const unsigned char* bytes, opus_int32 length) {
    static_cast<OpusStream*>(self)->pending_.append(reinterpret_cast<const char*>(bytes), length);
    return 0;
  }
  static int closed(void*) { return 0; }

  OggOpusComments* comments_ = nullptr;
  OggOpusEnc* encoder_ = nullptr;
  int channels_;
  QByteArray pending_;  // written by the library, not yet on the device
  std::vector<opus_int16> wide_;
};

constexpr char kTagsMagic[] = "OpusTags";
constexpr int kMagicBytes = 8;
constexpr int kPageNumberAt = 18;  // byte offset of a page header's sequence number

// The comment header: the old one's vendor text, then the comments.
QByteArray tagsPacket(const QByteArray& oldTags, const QStringList& comments) {
  // An empty result means the old packet is malformed. The size test comes first so that the
  // length field can be read and the subtraction below cannot go negative.
  if (oldTags.size() < kMagicBytes + 4 || !oldTags.startsWith(kTagsMagic)) return {};
  const quint32 vendorBytes = qFromLittleEndian<quint32>(oldTags.constData() + kMagicBytes);
  if (vendorBytes > quint32(oldTags.size() - kMagicBytes - 4)) return {};
  // Keeps magic, vendor length and vendor text: a 7-byte vendor gives 8 + 4 + 7 = 19 bytes. The
  // old comments after them are dropped.
  QByteArray packet = oldTags.left(kMagicBytes + 4 + static_cast<qsizetype>(vendorBytes));
  const auto appendLength = [&packet](quint32 n) {
    char le[4];
    qToLittleEndian(n, le);
    packet.append(le, 4);
  };
  appendLength(static_cast<quint32>(comments.size()));
  for (const QString& comment : comments) {
    const QByteArray bytes = comment.toUtf8();
    appendLength(static_cast<quint32>(bytes.size()));
    packet.append(bytes);
  }
  return packet;
}

// The comments of a comment header; false when it is not one.
bool commentsOfPacket(const QByteArray& tags, QStringList& comments) {
  qsizetype at = kMagicBytes;
  // A length at at, and that many bytes after it, within the packet.
  const auto field = [&tags, &at](QByteArray& bytes) {
    // On success the position moves past the field, so successive calls walk the packet; on
    // failure it stays.
    if (at + 4 > tags.size()) return false;
    const quint32 length = qFromLittleEndian<quint32>(tags.constData() + at);
    if (length > quint32(tags.size() - at - 4)) return false;
    bytes = tags.mid(at + 4, static_cast<qsizetype>(length));
    at += 4 + static_cast<qsizetype>(length);
    return true;
  };
  QByteArray vendor;
  if (!tags.startsWith(kTagsMagic) || !field(vendor) || at + 4 > tags.size()) return false;
  const quint32 count = qFromLittleEndian<quint32>(tags.constData() + at);
  at += 4;
  comments.clear();
  // The count comes from the file and reserves nothing: one that is too large fails at the first
  // missing field, with the comments read so far left in the list.
  for (quint32 i = 0; i < count; ++i) {
    QByteArray comment;
    if (!field(comment)) return false;
    comments << QString::fromUtf8(comment);
  }
  return true;
}

// Where the identification header holds its output gain (Q7.8 dB, little-endian).
constexpr int kOutputGainAt = 16;

// An Ogg Opus file split into pages, with its two header packets.
struct OggFile {
  std::vector<QByteArray> pages;  // whole pages, header and body
  QByteArray head, tags;          // the identification and comment headers
  int headerPages = 0;            // the pages the two headers take
  int serial = 0;
};

bool splitPages(const QByteArray& data, OggFile& file) {
  if (data.isEmpty()) return false;  // no page at all; the sync layer gives no buffer for it
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg_stream_state stream;
  bool streamStarted = false;
  char* buffer = ogg_sync_buffer(&sync, data.size());
  std::memcpy(buffer, data.constData(), static_cast<size_t>(data.size()));
  ogg_sync_wrote(&sync, data.size());
  ogg_page page;
  int packets = 0;
  bool ok = true;
  // A result of 0 means no further complete page, a negative one that bytes had to be skipped.
  for (int result; ok && (result = ogg_sync_pageout(&sync, &page)) != 0;) {
    if (result < 0) ok = false;  // bytes that are no page
    if (!ok) break;
    // Header and body are copied, since the page only points into the sync layer's buffer, which
    // is cleared at the end.
    file.pages.emplace_back(reinterpret_cast<const char*>(page.header), page.header_len);
    file.pages.back().append(reinterpret_cast<const char*>(page.body), page.body_len);
    if (packets >= 2) continue;
    if (!streamStarted) {
      file.serial = ogg_page_serialno(&page);
      ogg_stream_init(&stream, file.serial);
      streamStarted = true;
    }
    ogg_stream_pagein(&stream, &page);
    ogg_packet packet;
    // A packet continued on the next page yields nothing yet, so a long comment header simply
    // takes more rounds of the outer loop.
    while (packets < 2 && ogg_stream_packetout(&stream, &packet) == 1) {
      (packets == 0 ? file.head : file.tags) =
          QByteArray(reinterpret_cast<const char*>(packet.packet), packet.bytes);
      ++packets;
    }
    // Updated until the second packet is complete: one page for the first header and two for the
    // comments give 3.
    file.headerPages = static_cast<int>(file.pages.size());
  }
  if (streamStarted) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return ok && packets == 2 && file.head.startsWith("OpusHead");
}

// The headers' new pages, numbered from 0.
QByteArray headerPages(const OggFile& file, const QByteArray& tags, int& count) {
  ogg_stream_state stream;
  // The old serial number is reused because the audio pages keep theirs and must belong to the
  // same stream.
  ogg_stream_init(&stream, file.serial);
  QByteArray out;
  count = 0;
  const QByteArray* packets[] = {&file.head, &tags};
  for (int n = 0; n < 2; ++n) {
    ogg_packet p{};
    p.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[n]->constData()));
    p.bytes = packets[n]->size();
    p.b_o_s = n == 0;
    p.packetno = n;
    ogg_stream_packetin(&stream, &p);
    // Each header ends its page: the audio begins on a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
      out.append(reinterpret_cast<const char*>(page.header), page.header_len);
      out.append(reinterpret_cast<const char*>(page.body), page.body_len);
      ++count;
    }
  }
  ogg_stream_clear(&stream);
  return out;
}

}  // namespace

std::unique_ptr<EncoderStream> OpusFormat::open(const PcmFormat& pcm) const {
  return std::make_unique<OpusStream>(bitrate_, pcm.blockAlign == 2 ? 1 : 2);
}

bool OpusFormat::sameAs(const OutputFormat& other) const {
  const auto* opus = dynamic_cast<const OpusFormat*>(&other);
  return opus && opus->bitrate_ == bitrate_;
}

bool OpusFormat::readComments(const QString& path, QStringList& comments, int& outputGain) const {
  QFile in(path);
  OggFile file;
  if (!in.open(QIODevice::ReadOnly) || !splitPages(in.readAll(), file) ||
      file.head.size() < kOutputGainAt + 2 || !commentsOfPacket(file.tags, comments))
    return false;
  // The gain is returned raw, in 1/256 dB: 256 is 1 dB, -1536 is -6 dB. It is set only on success.
  outputGain = qFromLittleEndian<qint16>(file.head.constData() + kOutputGainAt);
  return true;
}

bool OpusFormat::writeComments(const QString& path, const QStringList& comments,
                               int outputGain) const {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  OggFile file;
  if (!splitPages(in.readAll(), file)) return false;
  // The pages are copies, so the file can be closed; Windows would not let an open one be
  // replaced.
  in.close();
  const QByteArray tags = tagsPacket(file.tags, comments);
  if (tags.isEmpty() || file.head.size() < kOutputGainAt + 2) return false;
  qToLittleEndian<qint16>(static_cast<qint16>(outputGain),
                          reinterpret_cast<uchar*>(file.head.data()) + kOutputGainAt);
  int count = 0;
  QByteArray out = headerPages(file, tags, count);
  // The audio pages follow the new headers' pages: their numbers move, and so their checksums.
  for (size_t i = static_cast<size_t>(file.headerPages); i < file.pages.size(); ++i) {
    QByteArray p = file.pages[i];
    auto* bytes = reinterpret_cast<unsigned char*>(p.data());
    const quint32 number = qFromLittleEndian<quint32>(bytes + kPageNumberAt);
    // With 2 old header pages and 3 new ones, page 2 becomes 3. Unsigned arithmetic also handles a
    // shrinking header: 5 - 3 + 2 = 4.
    qToLittleEndian<quint32>(
        number - static_cast<quint32>(file.headerPages) + static_cast<quint32>(count),
        bytes + kPageNumberAt);
    ogg_page page;
    page.header = bytes;
    // A page header is 27 fixed bytes plus a segment table whose length is in byte 26.
    page.header_len = 27 + bytes[26];
    page.body = bytes + page.header_len;
    page.body_len = p.size() - page.header_len;
    // Must come after the renumbering, as the checksum covers the page number.
    ogg_page_checksum_set(&page);
    out.append(p);
  }
  // The data goes to a temporary file that takes the old one's place at commit; if a step fails,
  // the original stays.
  QSaveFile save(path);
  return save.open(QIODevice::WriteOnly) && save.write(out) == out.size() && save.commit();
}
