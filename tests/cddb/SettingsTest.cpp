/*
 * Checks how the CDDB settings, above all the proxy password, travel between the settings file, a
 * credential store and the configuration dialog. The password is scrambled first and then kept
 * either in the store, with only a mark in the file, or in the file itself when there is no store.
 * Several small stores play the possible machines: one that works, one that is absent, one that is
 * locked and one that must not be asked. The later fixtures drive the dialog through its handlers,
 * first against the file alone and then against loopback CDDB servers, where the wait window runs
 * a real lookup.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "CddbPeers.h"
#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Text1251.h"
#include "base/TrackTable.h"
#include "cddb/CddbSettings.h"
#include "cddb/Crypt32.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "cddb/SecretStore.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

TEST(Crypt32, UnscrambleUndoesScrambleForAnyBytes) {
  QByteArray all;
  // 7 is odd, so the first 256 steps go through every byte value once. The remaining 344 bytes
  // carry the text past the point where a one-byte position counter would wrap.
  for (int i = 0; i < 600; ++i) all += static_cast<char>((i * 7 + 3) & 0xFF);  // > 255 bytes
  for (const QByteArray& x : {QByteArray(), QByteArray("a"), QByteArray("secret"),
                              toCp1251(QStringLiteral("пароль")), all}) {
    const QByteArray s = Scramble(x);
    ASSERT_EQ(s.size(), x.size());
    EXPECT_EQ(Unscramble(s), x);
    // An empty text always equals its scrambled form, so a difference is asked only of inputs
    // longer than two bytes.
    if (x.size() > 2) {
      EXPECT_NE(s, x);
    }
  }
  // The key follows the plain text: one changed byte changes what comes after it.
  EXPECT_NE(Scramble("abcd").right(2), Scramble("aXcd").right(2));
}

// The system's credential store where the tests can see it.
class MemoryStore : public SecretStore {
 public:
  bool read(const QString& key, QByteArray& value) override {
    // A missing key still returns true with an empty value. The result tells whether the store
    // could answer, not whether it has the entry.
    value = entries.count(key) ? entries[key] : QByteArray();
    return true;
  }
  bool write(const QString& key, const QByteArray& value) override {
    entries[key] = value;
    return true;
  }
  void remove(const QString& key) override {
    ++removes;
    entries.erase(key);
  }
  std::map<QString, QByteArray> entries;
  // Counts the calls, also those for a key that is not there, so a test can see that the store was
  // asked to forget exactly once.
  int removes = 0;
};

// A machine without a credential store.
class NoStore : public SecretStore {
 public:
  bool read(const QString&, QByteArray& value) override {
    value.clear();
    return false;
  }
  // Refusing the write is what sends the password into the settings file instead.
  bool write(const QString&, const QByteArray&) override { return false; }
  void remove(const QString&) override {}
};

class CddbSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath(QStringLiteral("velkor.ini"));
    // The settings path is shared by the whole program, so every test points it at its own
    // temporary folder before any dialog reads it.
    AppPaths::setSettingsFile(path);
  }
  QByteArray fileBytes() const { return readFileBytes(path); }
  // Requires that group and others have no rights at all and that the owner can both read and
  // write. A file that is private but no longer readable by its owner would fail too.
  bool ownerOnly() const {
    const QFile::Permissions p = QFile::permissions(path);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return (p & others) == 0 && (p & QFile::ReadOwner) && (p & QFile::WriteOwner);
  }

  QTemporaryDir dir;
  QString path;
  NoStore noStore;
  MemoryStore memoryStore;
};

// A store that fails the test when it is asked at all: a desktop wallet would prompt.
class UntouchableStore : public SecretStore {
 public:
  bool read(const QString&, QByteArray&) override {
    ADD_FAILURE() << "store read";
    return false;
  }
  bool write(const QString&, const QByteArray&) override {
    ADD_FAILURE() << "store written";
    return false;
  }
  void remove(const QString&) override { ADD_FAILURE() << "store asked to remove"; }
};

TEST_F(CddbSettingsFile, TheStoreIsAskedOnlyWhileItHoldsThePassword) {
  IniFile ini(path);
  UntouchableStore untouchable;
  CddbSettings none;
  // Without a password there is nothing to store and nothing to fetch, so neither the write nor
  // the read may touch the store.
  writeCddbSection(ini, none, untouchable);
  EXPECT_TRUE(readCddbSection(ini, untouchable).scrambledPassword.isEmpty());

  CddbSettings withPassword;
  withPassword.scrambledPassword = Scramble("secret");
  writeCddbSection(ini, withPassword, memoryStore);
  // The file must not hold even the scrambled form once the store has accepted it.
  EXPECT_FALSE(fileBytes().contains(Scramble("secret")));
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("secret"));

  writeCddbSection(ini, none, memoryStore);  // the password cleared: the store forgets it
  EXPECT_EQ(memoryStore.removes, 1);
  EXPECT_TRUE(memoryStore.entries.empty());
  // The mark in the file went away together with the password. If it stayed, this read would ask
  // the store and fail the test, and the write below would ask it to remove the entry again.
  EXPECT_TRUE(readCddbSection(ini, untouchable).scrambledPassword.isEmpty());
  writeCddbSection(ini, none, untouchable);
}

TEST_F(CddbSettingsFile, PasswordInTheFileOnlyWithoutAStoreAndThenForItsOwnerOnly) {
  IniFile ini(path);
  CddbSettings s;
  s.scrambledPassword = Scramble("abc");
  writeCddbSection(ini, s, noStore);
  EXPECT_TRUE(ownerOnly());
  EXPECT_TRUE(fileBytes().contains("ProxyPassword=" + Scramble("abc")));
  EXPECT_EQ(readCddbSection(ini, noStore).scrambledPassword, Scramble("abc"));
  // Later writes of other owners keep the file private.
  ini.writeString(QStringLiteral("VELKOR"), QStringLiteral("Other"), QStringLiteral("1"));
  // The second write has nothing to do with CDDB. It shows that rewriting the file does not bring
  // back wider permissions.
  EXPECT_TRUE(ownerOnly());

  // With a store the secret leaves the file; a password already in a file still reads back.
  writeCddbSection(ini, s, memoryStore);
  EXPECT_TRUE(fileBytes().contains("ProxyPassword=\r\n"));
  EXPECT_EQ(memoryStore.entries.size(), 1u);
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("abc"));
  ini.writeString(QStringLiteral("CDDB"), QStringLiteral("ProxyPassword"),
                  fromCp1251(Scramble("old")));
  // The store still holds "abc", but a password found in the file goes first, so "old" is read.
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("old"));
}

// These bytes are stored as they are, without scrambling, to hit the troublesome cases directly:
// blanks at the ends, line breaks, quotes, a zero byte, and 0x98, which has no character in code
// page 1251. The zero byte needs the explicit size of 5, or the text would end before it.
TEST_F(CddbSettingsFile, ScrambledBytesTheFileCannotHoldStillReadBack) {
  IniFile ini(path);
  CddbSettings s;
  for (const QByteArray& stored :
       {QByteArray(" lead"), QByteArray("trail\t"), QByteArray("a\r\nb"), QByteArray("\"q\""),
        QByteArray("nul\0x", 5), QByteArray("\x98\xff\x01"), QByteArray("plain")}) {
    s.scrambledPassword = stored;
    writeCddbSection(ini, s, noStore);
    EXPECT_EQ(readCddbSection(ini, noStore).scrambledPassword, stored) << stored.toHex().data();
  }
  EXPECT_TRUE(fileBytes().contains("ProxyPassword=plain"));
  // The hex form of "plain" would begin with 70, the code of "p". Its absence shows that the last
  // value went only into the ordinary key and that no earlier hex value beginning with 7 was left.
  EXPECT_FALSE(fileBytes().contains("ProxyPasswordHex=7"));  // cleared once no longer needed
}

// The store of a locked wallet: it answers no read, and must not be asked to change.
class LockedStore : public SecretStore {
 public:
  bool read(const QString&, QByteArray& value) override {
    value.clear();
    // False here means the password is somewhere but cannot be had now. The reader must report
    // this as unread, not as an empty password.
    return false;
  }
  bool write(const QString&, const QByteArray&) override {
    ADD_FAILURE() << "store written while locked";
    return false;
  }
  void remove(const QString&) override { ADD_FAILURE() << "store asked to remove while locked"; }
};

TEST_F(CddbSettingsFile, APasswordTheStoreCannotGiveIsKeptUntilTheUserTypesAnother) {
  IniFile ini(path);
  CddbSettings s;
  s.scrambledPassword = Scramble("secret");
  writeCddbSection(ini, s, memoryStore);

  LockedStore locked;
  CddbSettings unread = readCddbSection(ini, locked);
  // This flag carries the difference between "no password" and "not known" from the read to the
  // next write. Without it, saving an unrelated change would look like clearing the password.
  EXPECT_TRUE(unread.passwordUnread);
  EXPECT_TRUE(unread.scrambledPassword.isEmpty());
  unread.server = QStringLiteral("other.server");  // an unrelated change, then OK
  writeCddbSection(ini, unread, locked);
  EXPECT_EQ(readCddbSection(ini, memoryStore).server, QStringLiteral("other.server"));
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("secret"));

  // In the dialog: OK keeps it; a typed password (even an empty one) replaces it.
  TFreeDBConfig dialog{CddbStatusSink()};
  // The store has to be set before FormShow, because showing the form is what reads the settings
  // through it.
  dialog.setSecretStore(locked);
  dialog.FormShow();
  dialog.OkButtonClick();
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("secret"));
  dialog.setSecretStore(memoryStore);
  dialog.FormShow();
  auto* edit = child<QLineEdit>(dialog, "ProxyPassword");
  edit->clear();
  // Qt sends textEdited for typing, not for a change made by code, so the test sends it itself. It
  // is what tells the dialog that the empty text is the user's wish and not just an unread
  // password.
  emit edit->textEdited(QString());
  dialog.OkButtonClick();
  EXPECT_TRUE(memoryStore.entries.empty());
}

TEST_F(CddbSettingsFile, TheStoredPasswordFollowsAMovedFolderAndAnOldEntryMovesOnce) {
  // The temporary object is destroyed at the end of this statement and takes its folder with it,
  // which leaves a free name for the rename below.
  const QString moved = QTemporaryDir().path();  // a name only: the folder is moved there
  {
    IniFile ini(path);
    CddbSettings s;
    s.scrambledPassword = Scramble("secret");
    writeCddbSection(ini, s, memoryStore);
  }
  ASSERT_TRUE(QDir().rename(dir.path(), moved));
  const QString movedIni = moved + QStringLiteral("/velkor.ini");
  // The password is found although the file's path has changed, so the store's key must come from
  // something inside the file.
  EXPECT_EQ(readCddbSection(IniFile(movedIni), memoryStore).scrambledPassword, Scramble("secret"));
  // The folder goes back because path still points into it and the fixture removes it there at the
  // end.
  ASSERT_TRUE(QDir().rename(moved, dir.path()));

  // A file of an older version: the entry named by the file's path, no id in the file.
  memoryStore.entries.clear();
  ASSERT_TRUE(writeFileBytes(path, "[CDDB]\r\nProxyPassword=\r\nProxyPasswordInStore=1\r\n"));
  const QString oldKey =
      QStringLiteral("CDDB proxy password ") + QFileInfo(path).absoluteFilePath();
  memoryStore.entries[oldKey] = Scramble("old");
  IniFile ini(path);
  CddbSettings s = readCddbSection(ini, memoryStore);
  EXPECT_EQ(s.scrambledPassword, Scramble("old"));
  writeCddbSection(ini, s, memoryStore);
  // One entry under a new key means the password was moved and not copied: the old key is gone
  // after the first write.
  ASSERT_EQ(memoryStore.entries.size(), 1u);
  EXPECT_NE(memoryStore.entries.begin()->first, oldKey);
  EXPECT_EQ(readCddbSection(ini, memoryStore).scrambledPassword, Scramble("old"));
}

class CddbDialogTest : public CddbSettingsFile {
 protected:
  void SetUp() override {
    CddbSettingsFile::SetUp();
    // The dialog is made here and not as a plain member, so it comes into being after the base has
    // set the settings path.
    dialog = std::make_unique<TFreeDBConfig>(CddbStatusSink());
    dialog->setSecretStore(noStore);
  }
  QComboBox* server() { return child<QComboBox>(*dialog, "Server"); }
  QLineEdit* password() { return child<QLineEdit>(*dialog, "ProxyPassword"); }
  // Plays a whole visit to the edit: focus, typing, leaving. ProxyPasswordExit then scrambles the
  // text and puts asterisks in its place, which is why the text cannot be read back from the edit
  // later.
  void typePassword(const QString& text) {
    password()->setFocus();
    password()->clear();
    password()->insert(text);  // as typing does: marks the edit as edited
    emit password()->textEdited(text);
    dialog->ProxyPasswordExit();
  }

  DialogRecorder dialogs;
  std::unique_ptr<TFreeDBConfig> dialog;
};

TEST_F(CddbDialogTest, DefaultsWithoutASection) {
  dialog->FormShow();
  EXPECT_EQ(server()->count(), 11);
  EXPECT_EQ(server()->currentIndex(), 0);
  EXPECT_EQ(server()->currentText(), QStringLiteral("gnudb.gnudb.org (Random freedb server)"));
  EXPECT_EQ(server()->itemText(1), QStringLiteral("freedb.freedb.de (Dortmund, Germany) "));
  EXPECT_FALSE(child<QCheckBox>(*dialog, "UseProxy")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(*dialog, "NeedLogin")->isChecked());
  EXPECT_EQ(child<QLineEdit>(*dialog, "ProxyPort")->text(), QStringLiteral("80"));
  EXPECT_EQ(child<QComboBox>(*dialog, "AutScheme")->currentText(), QStringLiteral("Basic"));
  EXPECT_EQ(password()->text(), QString());
  EXPECT_EQ(dialog->windowTitle(), tx("Velkor! Конфигурация CDDB сервера"));
  EXPECT_EQ(dialog->currentSettings().connection().email, QString());
}

TEST_F(CddbDialogTest, ProxyControlsFollowTheTwoCheckBoxes) {
  const char* login[] = {"ProxyUserName", "ProxyPassword", "AutScheme", "AutLabel"};
  const char* proxy[] = {"NeedLogin", "ProxyServer", "ProxyPort"};
  auto enabled = [&](const char* name) { return child<QWidget>(*dialog, name)->isEnabled(); };
  const struct {
    bool useProxy, needLogin, proxyOn, loginOn;
  } cases[] = {{false, true, false, false}, {true, false, true, false}, {true, true, true, true}};
  for (const auto& c : cases) {
    child<QCheckBox>(*dialog, "UseProxy")->setChecked(c.useProxy);
    child<QCheckBox>(*dialog, "NeedLogin")->setChecked(c.needLogin);
    // setChecked sends no click signal, so the handler is called by hand. One call must bring both
    // groups of controls up to date.
    dialog->UseProxyClick();
    for (const char* n : proxy) EXPECT_EQ(enabled(n), c.proxyOn) << n << c.useProxy;
    for (const char* n : login) EXPECT_EQ(enabled(n), c.loginOn) << n << c.useProxy;
  }
}

TEST_F(CddbDialogTest, TypedServerAndPasswordAsterisks) {
  IniFile ini(path);
  // The file has both a list number and a typed name that is not in the list. The typed name must
  // win over number 3.
  ini.writeInteger(QStringLiteral("CDDB"), QStringLiteral("ServerNo"), 3);
  ini.writeString(QStringLiteral("CDDB"), QStringLiteral("Server"), QStringLiteral("my.server"));
  dialog->FormShow();
  EXPECT_EQ(dialog->serverText(), QStringLiteral("my.server"));
  EXPECT_EQ(dialog->currentSettings().connection().server, QStringLiteral("my.server"));

  typePassword(QStringLiteral("abc"));
  EXPECT_EQ(password()->text(), QStringLiteral("***"));
  // Passing through the edit without typing keeps the password.
  dialog->ProxyPasswordExit();
  // The edit now shows "***". If leaving it scrambled that text again, the password would become
  // three asterisks.
  EXPECT_EQ(dialog->ScrambledPassword, Scramble("abc"));
  dialog->OkButtonClick();
  EXPECT_EQ(dialog->ModalResult, QDialog::Accepted);
  EXPECT_TRUE(readFileBytes(path).contains("ProxyPassword=" + Scramble("abc") + "\r\n"));
  // The server is not one of the listed ones, so the number is saved as -1 and the name carries
  // the choice.
  EXPECT_TRUE(readFileBytes(path).contains("ServerNo=-1\r\nServer=my.server\r\n"));

  dialog->FormShow();
  EXPECT_EQ(password()->text(), QStringLiteral("***"));
  // The connection gets the plain password back, although both the file and the dialog hold only
  // the scrambled one.
  EXPECT_EQ(dialog->currentSettings().connection().password, QStringLiteral("abc"));
}

TEST_F(CddbDialogTest, CancelKeepsTheChangesInForceUntilTheNextShowing) {
  dialog->FormShow();
  server()->setCurrentIndex(4);
  child<QLineEdit>(*dialog, "Email")->setText(QStringLiteral("ivan@host.ru"));
  dialog->CancelButtonClick();
  EXPECT_EQ(dialog->ModalResult, QDialog::Rejected);
  // Cancel writes nothing, yet the values in the controls go on being used by currentSettings.
  // Only the next FormShow reads the file again and drops them, so the server falls back to index
  // 0.
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(dialog->serverText(), QStringLiteral("bg.freedb.org (Sofia, Bulgaria)"));
  EXPECT_EQ(dialog->currentSettings().connection().email, QStringLiteral("ivan@host.ru"));
  dialog->FormShow();
  EXPECT_EQ(server()->currentIndex(), 0);
}

TEST_F(CddbDialogTest, TheLookupSourceIsChosenHereAndKeptInItsOwnSections) {
  QComboBox* source = child<QComboBox>(*dialog, "SourceBox");
  dialog->FormShow();
  EXPECT_EQ(source->currentText(), QStringLiteral("CDDB"));
  EXPECT_EQ(dialog->currentLookupSettings().musicBrainzServer,
            QStringLiteral("https://musicbrainz.org"));

  const struct {
    const char* word;
    int index;
  } cases[] = {{"musicbrainz", 1}, {"MusicBrainz, CDDB", 2}, {"cddb", 0}, {"freedb", 0}};
  for (const auto& c : cases) {
    IniFile(path).writeString(QStringLiteral("Lookup"), QStringLiteral("Source"),
                              QLatin1String(c.word));
    dialog->FormShow();
    EXPECT_EQ(source->currentIndex(), c.index) << c.word;
  }
  source->setCurrentIndex(2);
  child<QLineEdit>(*dialog, "MusicBrainzServer")->setText(QStringLiteral("http://127.0.0.1:9"));
  dialog->OkButtonClick();
  const QByteArray file = readFileBytes(path);
  // Whatever spelling was read, the choice is saved in one form, lower case and without a blank.
  EXPECT_TRUE(file.contains("[Lookup]\r\nSource=musicbrainz,cddb\r\n")) << file.constData();
  EXPECT_TRUE(file.contains("[MusicBrainz]\r\nServer=http://127.0.0.1:9\r\n"));
}

class CddbDialogExchange : public WithCddbPeers {
 protected:
  void SetUp() override {
    WithCddbPeers::SetUp();
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    dialog.setSecretStore(noStore);
    // Members are built before SetUp runs, so the dialog exists before its path and store are set.
    // FormShow comes after both, and the server name after FormShow, which would otherwise
    // overwrite it.
    dialog.FormShow();
    child<QComboBox>(dialog, "Server")->setEditText(peers_->serverText());
  }
  QString memoText() { return child<QPlainTextEdit>(dialog, "Memo")->toPlainText(); }

  QTemporaryDir dir;
  NoStore noStore;
  DialogRecorder dialogs;
  TGoCDDB wait;
  // The dialog's status texts go to wait through this function. wait is declared first so that it
  // is built before the dialog and destroyed after it.
  TFreeDBConfig dialog{[this](const QString& text) { wait.setInfo(text); }};
};

TEST_F(CddbDialogExchange, TestButtonsShowTheReplyOrTheErrorInTheMemo) {
  child<QPushButton>(dialog, "MirrorsButon")->click();
  EXPECT_TRUE(memoText().startsWith(QStringLiteral("210 OK, site information follows\n")));
  EXPECT_EQ(wait.info(), tx("Связь с сервером %1 закрыта.").arg(QStringLiteral("127.0.0.1")));

  child<QComboBox>(dialog, "Server")
      ->setEditText(QStringLiteral("127.0.0.1:%1").arg(CddbPeers::closedPort()));
  dialog.TestButtonClick();
  // A failed connection ends up as the last line of the memo. The check of dialogs.errors at the
  // end confirms that no error box opened for it.
  EXPECT_TRUE(memoText().endsWith(QLatin1Char('\n') + tx("Ошибка подключения к серверу!")));

  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(CddbDialogExchange, LookupThroughTheProxyFillsTheTableAndClosesTheWaitWindow) {
  const CddbConnection p = peers_->viaProxy();
  child<QCheckBox>(dialog, "UseProxy")->setChecked(true);
  child<QCheckBox>(dialog, "NeedLogin")->setChecked(true);
  child<QLineEdit>(dialog, "ProxyServer")->setText(p.proxyServer);
  child<QLineEdit>(dialog, "ProxyPort")->setText(p.proxyPort);
  child<QLineEdit>(dialog, "ProxyUserName")->setText(p.userName);
  // The field takes the scrambled form of the code page 1251 bytes, just as leaving the password
  // edit would set it. A plain text here would be unscrambled into a wrong password.
  dialog.ScrambledPassword = Scramble(toCp1251(p.password));

  TrackRows table;
  table.addRow(trackCaption(1));
  table.addRow(trackCaption(2));
  DiscNames names;
  // Nothing was saved with OK, so the lookup works with the proxy values as they stand in the
  // dialog's controls.
  ASSERT_EQ(wait.runLookup(dialog, {QStringLiteral("5c0a4b02 2 150 30000 800")}, table, names), 0);
  EXPECT_FALSE(wait.isVisible());
  EXPECT_EQ(names.album, QStringLiteral("Группа крови"));
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("Группа крови"));
  EXPECT_EQ(dialog.memo().lines().value(0).left(3), QStringLiteral("210"));

  // The exception must pass through runLookup to the caller, and the window must be hidden on this
  // way out as well.
  EXPECT_THROW(wait.runLookup(dialog, {QStringLiteral("e0000404 1 150 60")}, table, names),
               ECddbError);
  EXPECT_FALSE(wait.isVisible());
}

}  // namespace
