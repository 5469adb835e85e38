#include "cli/CliOptionList.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

const OptionDeclaration kOptions[] = {
    {.name = "--drive", .value = "N", .manualValue = "DRIVE", .manual = R"(A drive number as
.B drives
lists it, a device path such as
.IR /dev/sr0 ,
or the path of a
.I .cue
image.)"},
    {.name = "--image", .value = "PATH", .manual = R"(A
.I .cue
disc image with its
.I .bin
file of the same name.)"},
    {.name = "--out", .value = "DIR", .manual = "The folder the album goes into."},
    {.name = "--artist",
     .value = "TEXT",
     .manual = R"(Artist and album of every track; neither may be blank. Both are needed unless
.B \-\-lookup
is given.)"},
    {.name = "--album", .value = "TEXT", .withPrevious = true},
    {.name = "--lookup",
     .manual = R"(Takes artist, album, year, genre and titles from a lookup (as the
.B lookup
command does it, with the same
.BI \-\-source " SOURCE"
and
.BI \-\-pick " K"\fR);
a track of a compilation keeps its own artist. From
.BR cddb :
artist, album and titles, and the genre normalised to the ID3 genre table (the year stays
empty). From
.BR musicbrainz :
artist, album, titles, the year of the release, each track's own artist where it differs from
the album's, and the release's first genre that the ID3 genre table knows (else none).
.BR \-\-artist ,
.BR \-\-album ,
.BR \-\-year ,
.B \-\-genre
and
.B \-\-titles
given beside it win over the lookup's.)"},
    // The lookup command's text tells of these three.
    {.name = "--source", .value = "SOURCE"},
    {.name = "--pick", .value = "K"},
    {.name = "--list"},
    {.name = "--year", .value = "TEXT", .manual = "Year and genre of every track."},
    {.name = "--genre", .value = "TEXT", .withPrevious = true},
    {.name = "--titles",
     .value = "FILE",
     .manual =
         R"(A UTF-8 file with one title per line in disc order. Blanks around a title are dropped; an
empty line keeps the disc's own title.)"},
    {.name = "--cover",
     .value = "FILE",
     .manual = R"(The album's front cover: a JPEG or PNG image, stored as
.B cover.jpg
beside the files and embedded in each, as
.B "[Cover] Mode"
says, in place of the one the Cover Art Archive holds for a MusicBrainz release. An image that
is not JPEG or PNG, that cannot be decoded or that is too large is refused with a message.)"},
    {.name = "--tracks",
     .value = "LIST",
     .manual = R"(The tracks to rip: numbers and ranges, such as
.B 1,3,5
or
.BR 1\-3,5 ;
all audio tracks when absent. A data track is refused.)"},
    {.name = "--scheme",
     .value = "0-9",
     .manualValue = "N",
     .manual = R"(The naming scheme, 0 to 9 (0:
.IR "Artist - Album/## - Title.mp3" ).)"},
    {.name = "--process",
     .off = "--no-process",
     .manual = "Trim the silence and raise the level, or not."},
    {.name = "--deemphasis",
     .off = "--no-deemphasis",
     .manual =
         R"(Undo the pre-emphasis of the tracks the disc flags PRE as part of the sound processing
(so with
.BR \-\-process ),
or not, over the settings file's
.BR "[WaveProcess] DeEmphasis"
(off unless it is 1): the 50/15 microsecond de-emphasis curve, about \-10\ dB at the top of
the band. The FLAC files keep the disc's audio while
.B "[FLAC] Unprocessed"
is on; the report and the log say where it was undone.)"},
    {.name = "--mp3", .off = "--no-mp3", .manual = "Compress to MP3, or keep the WAVE files only."},
    {.name = "--format",
     .value = "LIST",
     .manual = R"(The formats written from the one capture, a comma-separated list of
.BR mp3 ,
.B flac
and
.B opus
(such as
.BR mp3,flac ),
over the settings file's
.BR "[Output] MP3" ,
.B FLAC
and
.BR Opus .
Each track's files lie side by side, named alike, with the format's extension.)"},
    {.name = "--flac-level",
     .value = "0-8",
     .manualValue = "N",
     .manual = R"(The FLAC compression level, 0 (fastest) to 8 (smallest), over
.BR "[FLAC] Level" .)"},
    {.name = "--opus-bitrate",
     .value = "6-510",
     .manualValue = "N",
     .manual = R"(The Opus average bitrate in kbit/s (variable bitrate), over
.BR "[Opus] Bitrate" .)"},
    {.name = "--bitrate",
     .value = "64-320",
     .manualValue = "N",
     .manual = "Constant bitrate in kbit/s: 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320."},
    {.name = "--vbr",
     .value = "0-9",
     .manualValue = "Q",
     .manual =
         R"(Variable bitrate at one of the program's ten steps, the steps of the encoder settings
window, named by the LAME VBR quality
.I Q
it sets: 9 (step QMIN) to 0 (step QMAX). Each step also has a floor, the constant bitrate of
the same step: Q 9 at least 64 kbit/s, 8 at least 80, 7 at least 96, 6 at least 112, 5 at
least 128, 4 at least 160, 3 at least 192, 2 at least 224, 1 at least 256, 0 at least 320
(so in effect a constant 320 kbit/s); every step goes up to 320 kbit/s. This is not the
encoder's own quality switch alone: the floor makes the files of the better steps larger. The
log names the step, the quality and the floor.)"},
    {.name = "--id3v1",
     .off = "--no-id3v1",
     .manual = "Write the ID3 version 1 and version 2 tags, or not."},
    {.name = "--id3v2", .off = "--no-id3v2", .withPrevious = true},
    {.name = "--keep-wav",
     .off = "--delete-wav",
     .manual =
         "Keep the WAVE files after compression, or delete those whose MP3 file is complete."},
    {.name = "--htoa",
     .off = "--no-htoa",
     .manual = R"(Rip the hidden track before track 1 (audio in track 1's pregap, found by
.BR info )
as track 00 with track 1, or not, over the settings file's
.BR "[Drive <description>] RipHiddenTrack"
(on unless it is 0). A pregap of digital silence is never a track.)"},
    {.name = "--resume",
     .manual =
         R"(Keeps the tracks an earlier rip into the same folder finished, as after a rip that was
stopped or killed, and rips the others. A track is kept only when the earlier rip's log
shows it made from this disc (the same disc ids) with the same encoder, processing and read
offset settings, finished without an error, and its file is a regular file under the name the
log gives (not a symbolic link); its tags are written again through a copy. Any other track
is ripped again, and the report says why. The log and the playlist then cover the whole
album, the kept tracks marked as such. Tracks that the naming scheme gives the same name are
ripped again. Needs the log
.RB ( "[Log] WriteLog" ).)"},
    {.name = "--wait",
     .manual = R"(When another rip writes into the same output folder, wait until it ends instead of
refusing at once.)"},
    {.name = "--progress",
     .off = "--quiet",
     .offShort = "-q",
     .manual =
         R"(Show the progress line on standard error even when it is not a terminal; or be quiet:
print errors only (no progress line, no report lines on standard output, no summary). By
default the progress line is shown on a terminal only: stage, track, the file's and the whole
run's percentage (the processing and compression done while the capture still reads count
as done), speed as a multiple of real time and the time left, redrawn at most ten times a
second.)"},
    {.name = "--offset",
     .value = "N",
     .manual = R"(The drive's read offset in samples (rip and verify), over the settings file's
.BR "[Drive <description>] ReadOffset" .)"},
    {.name = "--speed",
     .value = "N",
     .manual =
         R"(The drive's read speed in x, 1x being 176\ 400 bytes of audio a second, 0 its top speed, up to
100 (rip and verify), over the settings file's
.BR "[Drive <description>] Speed" .
A real drive is set to it as each track's reading starts; a disc image is read no faster
than that on average.)"},
    {.name = "--secure",
     .value = "MODE",
     .manual = R"(How tracks are read a second time (rip), over the settings file's
.BR "[Drive <description>] SecureMode" :
.B auto
reads again every track AccurateRip does not confirm,
.B always
reads every track twice,
.B off
reads each once. Where two reads differ, the track is read again up to
.B MaxRereads
more times (3 unless the drive's section sets it) and the CRC two reads gave wins; a track no
two reads of which agree is an error, with the byte ranges that differed.)"},
    {.name = "--save", .manual = R"(Writes the read offset
.B "offset find"
found into the settings file as the drive's
.BR "[Drive <description>] ReadOffset" ;
without it the command says how to keep it.)"},
    {.name = "--threads",
     .value = "N",
     .manual =
         R"(Files compressed at once, 0 (as many as the machine has cores) to 99 (rip), over the settings
file's
.BR "[MP3 encoder] Threads" .
While the capture reads on, these workers already process and compress the tracks it has read.)"},
    {.name = "--settings", .value = "INI", .manual = "The settings file to read; it must exist."},
    {.name = "--lang",
     .value = "ru|en",
     .manualValue = "LANG",
     .manual = R"(The language of the command's messages, usage, report and log:
.B ru
(Russian) or
.B en
(English), over the settings file's
.B "[Other Config] Language"
(of the file
.B \-\-settings
names, else of the default one) and the locale (the first set of
.BR LC_ALL ,
.B LC_MESSAGES
and
.BR LANG :
Russian when it names Russian, when it is unset, and for
.B C
and
.BR POSIX ;
English for any other).)"},
    {.name = "-h", .manual = "Prints the usage on standard output."},
    {.name = "--help", .withPrevious = true},
    {.name = "--version", .manual = "Prints the version; it takes no other argument."},
};

const std::array<CommandDeclaration, 8> kCommands = {{
    {CliCommand::Drives, "drives", "[--lang]"},
    {CliCommand::Info, "info", "(--drive | --image) [--lang]"},
    {CliCommand::Rip, "rip",
     "(--drive | --image) --out (--artist --album | --lookup [--source] [--pick]) [--year] "
     "[--genre] [--titles] [--cover] [--tracks] [--scheme] [--process] [--deemphasis] [--mp3] "
     "[--settings] "
     "[--progress] "
     "[--format] [--flac-level] [--opus-bitrate] [--bitrate | --vbr] [--id3v1] [--id3v2] "
     "[--htoa] [--keep-wav] [--resume] [--wait] [--offset] [--speed] [--secure] [--threads] "
     "[--lang]"},
    {CliCommand::Lookup, "lookup",
     "(--drive | --image) [--source] [--list | --pick] [--settings] [--lang]",
     QT_TRANSLATE_NOOP("CliOptionList",
                       "SOURCE: cddb, musicbrainz или musicbrainz,cddb (по умолчанию [Lookup] "
                       "Source)")},
    {CliCommand::Verify, "verify",
     "(--drive | --image) [--offset] [--speed] [--settings] [--progress] [--lang]"},
    {CliCommand::OffsetFind, "offset find",
     "(--drive | --image) [--save] [--settings] [--progress] [--lang]"},
    {CliCommand::CheckLog, "check-log", "FILE [--lang]"},
    {CliCommand::Program, "", "--help | --version"},
}};

}  // namespace

std::span<const OptionDeclaration> optionDeclarations() { return kOptions; }

const OptionDeclaration* findOption(QStringView name) {
  for (const OptionDeclaration& d : kOptions)
    if (d.isNamed(name)) return &d;
  return nullptr;
}

std::span<const CommandDeclaration> commandDeclarations() { return kCommands; }

const CommandDeclaration& commandDeclaration(CliCommand command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [&](const CommandDeclaration& c) { return c.command == command; });
}

QStringList layoutTokens(const CommandDeclaration& command) {
  QStringList tokens;
  for (QString word : QString::fromLatin1(command.layout).split(u' ', Qt::SkipEmptyParts)) {
    QStringList closing;
    while (word.startsWith(u'(') || word.startsWith(u'[')) {
      tokens << word.left(1);
      word.remove(0, 1);
    }
    while (word.endsWith(u')') || word.endsWith(u']')) {
      closing.prepend(word.right(1));
      word.chop(1);
    }
    if (!word.isEmpty()) tokens << word;
    tokens << closing;
  }
  return tokens;
}
