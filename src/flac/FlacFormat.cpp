/*
 * Encodes 16-bit PCM to FLAC through libFLAC and edits the metadata of finished files. A
 * FlacStream widens each block's samples, and the library's callbacks gather the output in
 * pending_, which goes to the device after each library call or before a seek. finish has to come
 * last, because only then does the library go back to complete the header. Tagging works apart
 * from the stream: it opens a whole file by its path, changes the chain of metadata blocks in
 * memory and saves it in one step at the end.
 */
#include "flac/FlacFormat.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <memory>
#include <vector>

namespace {

constexpr unsigned kRate = 44100;       // Hz
constexpr unsigned kBits = 16;          // per sample
constexpr int64_t kBlockFrames = 8192;  // frames handed to the encoder at once
// Room left after the comment block, so that tagging the file rewrites its head only.
constexpr unsigned kPaddingBytes = 8192;

QString flacError(const char* what, const char* state) {
  return QCoreApplication::translate("FlacFormat", "Ошибка FLAC: %1 (%2)")
      .arg(QString::fromLatin1(what), QString::fromLatin1(state));
}

// One FLAC file's encoder. libFLAC writes the stream header as it starts, so it starts at the
// first block, when the device is known; what it writes is gathered and written once a block,
// and it seeks back at the end to complete the stream information (length, MD5).
class FlacStream : public EncoderStream {
 public:
  FlacStream(int level, int channels) : channels_(channels) {
    encoder_ = FLAC__stream_encoder_new();
    if (!encoder_) throw EncodeError(flacError("FLAC__stream_encoder_new", ""));
    padding_ = FLAC__metadata_object_new(FLAC__METADATA_TYPE_PADDING);
    if (!padding_) throw EncodeError(flacError("FLAC__metadata_object_new", ""));
    padding_->length = kPaddingBytes;
    FLAC__StreamMetadata* blocks[] = {padding_};
    // libFLAC takes these settings only before the stream is initialised, so they are made here
    // and not in start.
    if (!FLAC__stream_encoder_set_verify(encoder_, true) ||
        !FLAC__stream_encoder_set_compression_level(encoder_, static_cast<unsigned>(level)) ||
        !FLAC__stream_encoder_set_channels(encoder_, static_cast<unsigned>(channels)) ||
        !FLAC__stream_encoder_set_bits_per_sample(encoder_, kBits) ||
        !FLAC__stream_encoder_set_sample_rate(encoder_, kRate) ||
        !FLAC__stream_encoder_set_metadata(encoder_, blocks, 1))
      throw EncodeError(flacError("FLAC__stream_encoder_set", ""));
  }
  ~FlacStream() override {
    FLAC__stream_encoder_delete(encoder_);  // finishes a stream left open, writing nowhere
    // Deleted after the encoder, which holds a pointer to this block and no copy of it.
    FLAC__metadata_object_delete(padding_);
  }

  // For stereo 8192 × 2 × 2 = 32768 bytes, for mono 16384.
  int64_t blockBytes() const override { return kBlockFrames * 2 * channels_; }

  void feed(const uint8_t* pcm, int64_t bytes, QFileDevice& out) override {
    start(out);
    const int64_t samples = bytes / 2;
    wide_.resize(static_cast<size_t>(samples));
    // The cast to int16_t restores the sign before widening: the bytes 34 FF make 0xFF34, stored
    // as -204 and not as 65332.
    for (int64_t i = 0; i < samples; ++i)
      wide_[i] = static_cast<int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8);
    // The library counts samples per channel: a full stereo block of 32768 bytes has 16384
    // samples, passed as 8192.
    if (!FLAC__stream_encoder_process_interleaved(encoder_, wide_.data(),
                                                  static_cast<unsigned>(samples / channels_)))
      fail("FLAC__stream_encoder_process_interleaved");
    flush();
  }

  void finish(QFileDevice& out) override {
    // Input without any samples never reaches feed, so the stream may have to be started here for
    // the file to get its header.
    start(out);
    if (!FLAC__stream_encoder_finish(encoder_)) fail("FLAC__stream_encoder_finish");
    // Writes what the library gave after its last seek, at the place in the header where that seek
    // left the device.
    flush();
  }

 private:
  void start(QFileDevice& out) {
    // Set before the library is called, since the callbacks reach the device only through out_.
    out_ = &out;
    if (started_) return;
    started_ = true;
    // The null stands for the metadata callback: with seek and tell given, libFLAC rewrites the
    // stream information itself.
    if (FLAC__stream_encoder_init_stream(encoder_, &FlacStream::writeTo, &FlacStream::seekTo,
                                         &FlacStream::tellAt, nullptr,
                                         this) != FLAC__STREAM_ENCODER_INIT_STATUS_OK)
      fail("FLAC__stream_encoder_init_stream");
    flush();
  }

  [[noreturn]] void fail(const char* call) {
    // A failed write inside seekTo comes back as a failure of the library call. The flag tells the
    // two apart, so a device error is reported as such, with code 0.
    if (writeFailed_) throw EncodeError(QCoreApplication::translate("FlacFormat", "Write error"));
    throw EncodeError(flacError(call, FLAC__stream_encoder_get_resolved_state_string(encoder_)),
                      FLAC__stream_encoder_get_state(encoder_));
  }

  void flush() {
    if (pending_.isEmpty()) return;
    // A short write counts as a failure too.
    if (out_->write(pending_) != pending_.size()) {
      writeFailed_ = true;
      fail("write");
    }
    pending_.clear();
  }

  static FLAC__StreamEncoderWriteStatus writeTo(const FLAC__StreamEncoder*,
                                                const FLAC__byte buffer[], size_t bytes, uint32_t,
                                                uint32_t, void* self) {
    // Only gathers, so it can always report success; a device error shows later, in flush or
    // seekTo.
    static_cast<FlacStream*>(self)->pending_.append(reinterpret_cast<const char*>(buffer),
                                                    static_cast<qsizetype>(bytes));
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
  }

  static FLAC__StreamEncoderSeekStatus seekTo(const FLAC__StreamEncoder*, FLAC__uint64 offset,
                                              void* self) {
    auto* s = static_cast<FlacStream*>(self);
    // The gathered bytes belong at the old position and must go out before the device moves, or
    // the next flush would put them at the new one. Failure is returned as a status, because an
    // exception must not pass through the C library.
    if (!s->pending_.isEmpty() && s->out_->write(s->pending_) != s->pending_.size()) {
      s->writeFailed_ = true;
      return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
    }
    s->pending_.clear();
    return s->out_->seek(static_cast<qint64>(offset)) ? FLAC__STREAM_ENCODER_SEEK_STATUS_OK
                                                      : FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
  }

  static FLAC__StreamEncoderTellStatus tellAt(const FLAC__StreamEncoder*, FLAC__uint64* offset,
                                              void* self) {
    // The encoder's position includes bytes not yet on the device: with the device at 1000 and 42
    // bytes gathered, it is 1042.
    auto* s = static_cast<FlacStream*>(self);
    *offset = static_cast<FLAC__uint64>(s->out_->pos() + s->pending_.size());
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
  }

  FLAC__StreamEncoder* encoder_ = nullptr;
  FLAC__StreamMetadata* padding_ = nullptr;
  int channels_;
  bool started_ = false;
  bool writeFailed_ = false;
  // Not owned; the device of the latest feed or finish.
  QFileDevice* out_ = nullptr;
  QByteArray pending_;  // written by the encoder, not yet on the device
  // The block's samples as libFLAC takes them, kept between blocks to reuse the memory.
  std::vector<FLAC__int32> wide_;
};

// The chain of a file's metadata blocks, read whole and written back in place.
struct Chain {
  FLAC__Metadata_Chain* chain = FLAC__metadata_chain_new();
  FLAC__Metadata_Iterator* it = FLAC__metadata_iterator_new();
  ~Chain() {
    // The iterator points into the chain, so it goes first.
    FLAC__metadata_iterator_delete(it);
    FLAC__metadata_chain_delete(chain);
  }
};

// A PICTURE block made from the body of a METADATA_BLOCK_PICTURE comment (base64 of the
// block's body, big-endian fields); null when the text is none.
FLAC__StreamMetadata* pictureBlock(const QByteArray& base64) {
  const QByteArray body = QByteArray::fromBase64(base64);
  qsizetype at = 0;
  bool ok = true;
  // Reads the next four bytes, so 00 00 01 00 gives 256. Past the end it clears ok, which is never
  // set again, so the fields can be read in a row and checked once.
  const auto number = [&]() -> quint32 {
    if (at + 4 > body.size()) {
      ok = false;
      return 0;
    }
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n = n << 8 | static_cast<quint8>(body[at++]);
    return n;
  };
  const auto bytes = [&](quint32 n) {
    // Compares the length with what is left before moving on, so an oversized length from the text
    // is refused.
    if (!ok || n > quint32(body.size() - at)) {
      ok = false;
      return QByteArray();
    }
    at += n;
    return body.mid(at - n, n);
  };
  const quint32 type = number();
  QByteArray mime = bytes(number());
  QByteArray description = bytes(number());
  // The declarators are evaluated from left to right, which keeps the reads in the order of the
  // fields.
  const quint32 width = number(), height = number(), depth = number(), colors = number();
  QByteArray data = bytes(number());
  if (!ok) return nullptr;
  FLAC__StreamMetadata* block = FLAC__metadata_object_new(FLAC__METADATA_TYPE_PICTURE);
  if (!block) return nullptr;
  block->data.picture.type = static_cast<FLAC__StreamMetadata_Picture_Type>(type);
  block->data.picture.width = width;
  block->data.picture.height = height;
  block->data.picture.depth = depth;
  block->data.picture.colors = colors;
  // The true makes libFLAC copy the data, as the byte arrays end with this function.
  if (!FLAC__metadata_object_picture_set_mime_type(block, mime.data(), true) ||
      !FLAC__metadata_object_picture_set_description(
          block, reinterpret_cast<FLAC__byte*>(description.data()), true) ||
      !FLAC__metadata_object_picture_set_data(block, reinterpret_cast<FLAC__byte*>(data.data()),
                                              static_cast<FLAC__uint32>(data.size()), true)) {
    FLAC__metadata_object_delete(block);
    return nullptr;
  }
  return block;
}

}  // namespace

std::unique_ptr<EncoderStream> FlacFormat::open(const PcmFormat& pcm) const {
  // Only 2-byte frames mean mono; 4, or the 0 of input without a header, gives stereo.
  return std::make_unique<FlacStream>(level_, pcm.blockAlign == 2 ? 1 : 2);
}

bool FlacFormat::sameAs(const OutputFormat& other) const {
  const auto* flac = dynamic_cast<const FlacFormat*>(&other);
  // The level is the only setting that varies; rate, sample size and padding are constants.
  return flac && flac->level_ == level_;
}

// The gain is ignored, as a FLAC header holds none. Every failure before the final write leaves
// the file as it was, since the changes are made in memory.
bool FlacFormat::writeComments(const QString& path, const QStringList& comments, int) const {
  Chain c;
  if (!c.chain || !c.it || !FLAC__metadata_chain_read(c.chain, QFile::encodeName(path).constData()))
    return false;
  // The pictures are replaced with the one the comments carry, if any.
  FLAC__metadata_iterator_init(c.it, c.chain);
  // Starting with next skips the stream information, which must stay first. A deleted picture
  // becomes padding and the iterator steps back to the block before it, so the loop misses
  // nothing.
  while (FLAC__metadata_iterator_next(c.it))
    if (FLAC__metadata_iterator_get_block_type(c.it) == FLAC__METADATA_TYPE_PICTURE &&
        !FLAC__metadata_iterator_delete_block(c.it, true))
      return false;
  FLAC__metadata_iterator_init(c.it, c.chain);
  FLAC__StreamMetadata* block = nullptr;
  do {
    if (FLAC__metadata_iterator_get_block_type(c.it) == FLAC__METADATA_TYPE_VORBIS_COMMENT)
      block = FLAC__metadata_iterator_get_block(c.it);
  } while (!block && FLAC__metadata_iterator_next(c.it));
  if (!block) {
    // A file from elsewhere may have none: it goes after the stream information.
    FLAC__metadata_iterator_init(c.it, c.chain);
    block = FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (!block || !FLAC__metadata_iterator_insert_block_after(c.it, block)) {
      FLAC__metadata_object_delete(block);
      return false;
    }
  }
  // Drops the old comments but keeps the block and its vendor string.
  if (!FLAC__metadata_object_vorbiscomment_resize_comments(block, 0)) return false;
  const QString pictureName = QLatin1String("METADATA_BLOCK_PICTURE=");
  for (const QString& comment : comments) {
    // A FLAC file holds its picture in a block of its own, after the comments.
    if (comment.startsWith(pictureName)) {
      // Base64 is plain ASCII, so Latin-1 loses nothing. A picture that cannot be parsed fails the
      // whole call.
      FLAC__StreamMetadata* picture = pictureBlock(comment.mid(pictureName.size()).toLatin1());
      if (!picture || !FLAC__metadata_iterator_insert_block_after(c.it, picture)) {
        FLAC__metadata_object_delete(picture);
        return false;
      }
      // Inserting moved the iterator onto the picture; stepping back returns it to the comment
      // block, so a further picture also goes directly after the comments.
      FLAC__metadata_iterator_prev(c.it);
      continue;
    }
    const QByteArray bytes = comment.toUtf8();
    FLAC__StreamMetadata_VorbisComment_Entry entry{
        static_cast<FLAC__uint32>(bytes.size()),
        reinterpret_cast<FLAC__byte*>(const_cast<char*>(bytes.constData()))};
    // Copied by the call, so the bytes may go with the loop.
    if (!FLAC__metadata_object_vorbiscomment_append_comment(block, entry, true)) return false;
  }
  // Moves all padding to the end and merges it, so the room of removed pictures joins what the
  // encoder left.
  FLAC__metadata_chain_sort_padding(c.chain);
  // The true lets growth come out of the padding: 500 more bytes of comments cut 8192 to 7692 and
  // the audio stays in place. With too little padding the library rewrites the whole file.
  return FLAC__metadata_chain_write(c.chain, true, false);
}

bool FlacFormat::readComments(const QString& path, QStringList& comments, int& outputGain) const {
  FLAC__StreamMetadata* block = nullptr;
  // Pictures have blocks of their own and are not in this list, while writeComments replaces them;
  // a caller writing the list back must add the picture comment to keep one.
  if (!FLAC__metadata_get_tags(QFile::encodeName(path).constData(), &block)) return false;
  const FLAC__StreamMetadata_VorbisComment& vorbis = block->data.vorbis_comment;
  comments.clear();
  for (FLAC__uint32 i = 0; i < vorbis.num_comments; ++i)
    comments << QString::fromUtf8(reinterpret_cast<const char*>(vorbis.comments[i].entry),
                                  static_cast<qsizetype>(vorbis.comments[i].length));
  // The tags are a copy that the caller owns; the strings above are already converted.
  FLAC__metadata_object_delete(block);
  outputGain = 0;
  return true;
}

// A variable of the library and not a macro, so it names the version loaded at run time.
QString flacLibraryVersion() { return QString::fromLatin1(FLAC__VERSION_STRING); }
