import './ResolutionPage.css';
import { useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { displayLabel, displayName, modeLabel } from '../../displays/displayText';
import { useDisplays } from '../../displays/useDisplays';
import type { Setting } from '../../types/config';
import type { DisplayInfo } from '../../types/system';
import { DisplayTrialDialog } from './DisplayTrialDialog';
import { ModePicker } from './ModePicker';

interface TryRequest {
  d: DisplayInfo;
  setting: Setting;
}

/** Resolution, refresh rate and stretch of a display, each change on a 15-second trial. */
export function ResolutionPage() {
  const displays = useDisplays();
  const { list, pending } = displays;
  const [device, setDevice] = useState<string | null>(null);
  const [request, setRequest] = useState<TryRequest | null>(null);
  const shown = list?.find((d) => d.device === device) ?? list?.find((d) => d.primary) ?? list?.[0];

  return (
    <>
      <PageHeader
        title="Resolution"
        sub="Change resolution and refresh rate without leaving Brivel. Only modes your display reports are listed."
      >
        <div className="row">
          {shown && (
            <span className="live">
              <Icon name="circle-check" />
              {displayLabel(shown.device)}
              <span className="what">{`\u00b7 ${modeLabel(shown.current.mode)}, ${shown.current.mode.hz} Hz`}</span>
            </span>
          )}
          {list && list.length > 1 && (
            <select
              className="select"
              aria-label="Display"
              value={shown?.device}
              onChange={(e) => setDevice(e.currentTarget.value)}
            >
              {list.map((d) => (
                <option key={d.device} value={d.device}>{displayName(d) + (d.primary ? ' (main)' : '')}</option>
              ))}
            </select>
          )}
          <button type="button" className="btn" onClick={() => void displays.load()}>
            <Icon name="refresh-cw" />
            Refresh
          </button>
        </div>
      </PageHeader>

      {!list ? (
        <div className="empty-box"><span className="spinner" /></div>
      ) : !shown ? (
        <div className="empty-box">No displays found.</div>
      ) : (
        <ModePicker
          key={`${shown.device} ${JSON.stringify(shown.current)}`}
          d={shown}
          onTry={(setting) => setRequest({ d: shown, setting })}
        />
      )}

      {request && (
        <ConfirmDialog
          title="Change display settings?"
          confirmLabel="Change"
          body={
            `${displayName(request.d)} switches to ${modeLabel(request.setting.mode)} at ${request.setting.mode.hz} Hz`
            + `${request.setting.stretch ? ', stretched' : ''}. The screen may go black for a moment. You get 15 seconds to keep it.`
          }
          onConfirm={() => void displays.tryIt(request.d, request.setting)}
          onClose={() => setRequest(null)}
        />
      )}
      {pending && (
        <DisplayTrialDialog
          key={pending.token}
          trial={pending}
          onDone={() => {
            displays.setPending(null);
            void displays.load();
          }}
        />
      )}
    </>
  );
}
