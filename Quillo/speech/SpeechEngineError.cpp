/*
 * Words each kind of error for the user, adding the subject except for notReady, which carries
 * none.
 */
#include "speech/SpeechEngineError.h"

#include "base/Translate.h"

namespace quillo {

QString SpeechEngineError::description() const {
    switch (kind) {
    case Kind::modelMissing: return tr("缺少模型文件：") + subject;
    case Kind::createFailed: return tr("模型加载失败：") + subject;
    case Kind::notReady: return tr("识别引擎尚未就绪");
    }
    Q_UNREACHABLE();
}

} // namespace quillo
