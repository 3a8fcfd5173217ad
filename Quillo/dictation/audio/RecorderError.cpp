/*
 * Gives the translated text for a recorder error, filling in the stored message only where
 * starting the microphone failed.
 */
#include "dictation/audio/RecorderError.h"

#include "base/Translate.h"

namespace quillo {

QString RecorderError::description() const {
    switch (kind) {
    case Kind::startFailed: return tr("麦克风启动失败（%1）").arg(message);
    case Kind::noInputDevice: return tr("没有可用的麦克风");
    case Kind::converterUnavailable: return tr("无法转换麦克风音频格式");
    }
    Q_UNREACHABLE();
}

} // namespace quillo
