import './MonitorPage.css';
import { useEffect, useRef, useState } from 'react';
import { ConfirmDialog } from '../../controls/ConfirmDialog';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { SettingRow } from '../../controls/SettingRow';
import { useDisplays } from '../../displays/useDisplays';
import { useLive, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { invokeCommand } from '../../shell/bridge';
import type { DisplayInfo } from '../../types/system';
import { DisplayPanel } from './DisplayPanel';
import { reachRows } from './monitorRules';
import { TestPatterns } from './TestPatterns';

/** Windows reports the new HDR state only a moment after the switch. */
export const HDR_RELOAD_MS = 800;

interface HdrRequest {
  d: DisplayInfo;
  on: boolean;
}

/** The displays with their HDR switches, what reaches the screen, and two test patterns. */
export function MonitorPage() {
  const { engine } = useLive();
  const toast = useToast();
  const { list, load } = useDisplays();
  const [request, setRequest] = useState<HdrRequest | null>(null);
  const reload = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(reload.current), []);

  const switchHdr = async ({ d, on }: HdrRequest) => {
    try {
      await invokeCommand('display_set_hdr', { device: d.device, on });
    } catch (e) {
      toast('bad', errorText(e));
      return;
    }
    toast('good', on ? 'HDR on.' : 'HDR off.');
    // The switch keeps its old position until this list arrives.
    reload.current = setTimeout(() => void load(), HDR_RELOAD_MS);
  };

  return (
    <>
      <PageHeader title="Monitor" sub="Your displays, HDR, and test patterns to set blacks and gamma by eye." />
      <div className="split even">
        <div className="col mon-side">
          {list?.map((d) => <DisplayPanel key={d.device} d={d} onHdr={(on) => setRequest({ d, on })} />)}
          {list?.length === 0 && <div className="empty-box">No displays found.</div>}
          <div className="panel">
            <div className="panel-head">
              <h3>What Brivel can reach</h3>
            </div>
            {reachRows(engine).map((r) => (
              <SettingRow key={r.title} title={r.title} desc={r.desc}>
                <span className={r.ok ? 'reach ok' : 'reach'}>
                  <Icon name={r.ok ? 'circle-check' : 'circle-exclamation-point'} size={15} />
                  {r.status}
                </span>
              </SettingRow>
            ))}
          </div>
        </div>
        <TestPatterns />
      </div>
      {request && (
        <ConfirmDialog
          title={request.on ? 'Turn HDR on?' : 'Turn HDR off?'}
          confirmLabel={request.on ? 'Turn on' : 'Turn off'}
          body="The screen flickers for a moment while Windows switches. You can switch it back here or in Windows display settings."
          onConfirm={() => void switchHdr(request)}
          onClose={() => setRequest(null)}
        />
      )}
    </>
  );
}
