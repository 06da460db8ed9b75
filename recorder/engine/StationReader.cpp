/*
 * Ends a planner-fed recording, writing held audio before the writer closes the song.
 */
#include "recorder/engine/StationReader.h"

#include "platform/core/Log.h"

namespace recorder {

void endThroughPlanner(ReadContext& context, std::optional<CutPlanner>& planner, bool writeFailed,
                       const std::function<void()>& lastAudio) {
    if (planner && planner->hasSong() && !writeFailed) {
        try {
            if (lastAudio)
                lastAudio();
            planner->finish();
        } catch (const std::exception& e) {
            // Only logged, so that endRecording and the reset below still run when the last write
            // fails.
            platform::log(std::string("*** Stream, the audio held back could not be written: ") + e.what());
        }
    }
    context.writer.endRecording(/*cutShort=*/true);
    planner.reset();
}

} // namespace recorder
