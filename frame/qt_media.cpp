#include "qt_media.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <map>

namespace frame {

namespace {

// The player of one sound file. It is made on the file's first play and kept for the
// program's life: "close" stops it and "play" starts it again from the beginning. Building a
// new media player for each play can lock up inside the media backend, and the first one of a
// process takes tens of milliseconds.
class Player {
public:
    virtual ~Player() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// A short clip, held decoded in memory: it starts within a fraction of a millisecond. With no
// sound device it may never report an end, so nothing waits for one.
class ClipPlayer : public Player {
public:
    explicit ClipPlayer(const QUrl& url) { effect_.setSource(url); }
    void play() override
    {
        effect_.stop();
        effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

// Music, decoded as it plays.
class MusicPlayer : public Player {
public:
    explicit MusicPlayer(const QUrl& url)
    {
        player_.setAudioOutput(&output_);
        player_.setSource(url);
    }
    void play() override
    {
        if (player_.position() != 0 || player_.mediaStatus() == QMediaPlayer::EndOfMedia)
            player_.setPosition(0); // a file that is playing or has ended starts again
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    QMediaPlayer player_;
    QAudioOutput output_;
};

std::unique_ptr<Player> makePlayer(const QString& file, const QUrl& url)
{
    if (file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return std::make_unique<ClipPlayer>(url);
    return std::make_unique<MusicPlayer>(url);
}

class QtSound : public Sound {
public:
    void execute(const QString& command) override
    {
        const qsizetype blank = command.indexOf(u' ');
        const QString verb = command.left(blank).toLower();
        const QString file = blank < 0 ? QString() : command.mid(blank + 1);
        if (verb == u"play") {
            if (Player* p = player(file))
                p->play();
        } else if (verb == u"close") {
            if (auto it = players_.find(file.toLower()); it != players_.end())
                it->second->stop();
        } else {
            qWarning("media: unknown command \"%s\"", qPrintable(command));
        }
    }

    // The system beep is silent on many machines, so a short sound of our own plays instead.
    void beep() override
    {
        if (!beep_)
            beep_ = std::make_unique<ClipPlayer>(QUrl(QStringLiteral("qrc:/sounds/beep.wav")));
        beep_->play();
    }

private:
    // The file's player, made on its first play; null for a file that the program's folder
    // does not have, or a name with a folder in it.
    Player* player(const QString& file)
    {
        const QString key = file.toLower();
        if (auto it = players_.find(key); it != players_.end())
            return it->second.get();
        const QString path = findInProgramFolder({file});
        if (path.isEmpty()) {
            qWarning("media: no sound file \"%s\" in the program's folder", qPrintable(file));
            return nullptr;
        }
        return players_.emplace(key, makePlayer(file, QUrl::fromLocalFile(path))).first->second.get();
    }

    std::map<QString, std::unique_ptr<Player>> players_;
    std::unique_ptr<ClipPlayer> beep_;
};

} // namespace

std::unique_ptr<Sound> makeQtSound()
{
    return std::make_unique<QtSound>();
}

} // namespace frame
