import './PhonePage.css';
import { useEffect, useState } from 'react';
import { CopyField } from '../../controls/CopyField';
import { Icon } from '../../controls/icons';
import { PageHeader } from '../../controls/PageHeader';
import { Toggle } from '../../controls/Toggle';
import { useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { invokeCommand } from '../../shell/bridge';
import type { PhoneStatus } from '../../types/system';

const OFF: PhoneStatus = { on: false, url: null, qr: null, error: null };

/** The core's SVG as an image source, never as markup: the whole text percent-encoded. */
export const qrImageSource = (svg: string) => `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;

/** Phone control on and off, with the link for the phone as a QR code and as text. */
export function PhonePage() {
  const toast = useToast();
  const [status, setStatus] = useState<PhoneStatus>(OFF);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    invokeCommand('phone_get').then(setStatus, () => {});
  }, []);

  const switchPhone = async (on: boolean) => {
    setBusy(true);
    try {
      const reply = await invokeCommand(on ? 'phone_start' : 'phone_stop');
      setStatus(reply);
      if (reply.error) toast('bad', reply.error);
    } catch (e) {
      toast('bad', errorText(e));
    }
    setBusy(false);
  };

  const url = status.on ? status.url : null;

  return (
    <>
      <PageHeader
        title="Phone"
        sub="Change your colors from your phone without leaving the game. Works over your home Wi-Fi, only while this is on."
      >
        <span className="small muted">{status.on ? 'On' : 'Off'}</span>
        <Toggle on={status.on} busy={busy} title="Phone control" onChange={(on) => void switchPhone(on)} />
      </PageHeader>
      <div className="split">
        <div className="panel phone-main">
          {url !== null ? (
            <div className="phone-pair">
              {status.qr !== null && (
                <img className="phone-qr" src={qrImageSource(status.qr)} alt="QR code for the phone link" width={200} height={200} />
              )}
              <div className="col phone-link">
                <h3>Scan with your phone camera</h3>
                <div className="small faint">Or type this into your phone's browser:</div>
                <CopyField label="Phone link" value={url} wrap onCopied={() => toast('good', 'Link copied.')} />
                <div className="tiny faint">
                  The link has a secret part. Anyone with it on your Wi-Fi can change your colors, so don't share it. Turning Phone off and on makes a new one.
                </div>
              </div>
            </div>
          ) : (
            <div className="phone-off">
              <Icon name="wifi" size={34} className="phone-wifi" />
              <div className="col">
                <h3>Phone control is off</h3>
                <p className="small faint">
                  Turn it on, then scan the code with your phone. Your phone has to be on the same Wi-Fi as this PC.
                </p>
                <div>
                  <button type="button" className="btn primary" disabled={busy} onClick={() => void switchPhone(true)}>
                    Turn on
                  </button>
                </div>
              </div>
            </div>
          )}
        </div>
        <div className="col phone-side">
          <div className="panel">
            <h3>What the phone can do</h3>
            <ul className="phone-list">
              <li>Saturation, vibrance, brightness and contrast of the look on screen right now</li>
              <li>Switch to one of your saved looks</li>
              <li>Pause colors, turn the crosshair or the Dira Zured &amp; Zoom keys on or off</li>
            </ul>
          </div>
          <div className="panel">
            <h3>Good to know</h3>
            <ul className="phone-list">
              <li>The first time, Windows may ask whether Brivel can use your network. Allow it for private networks.</li>
              <li>Only devices on your home network get an answer. Nothing goes over the internet.</li>
              <li>Phone control turns off when you quit Brivel, and starts off every time.</li>
            </ul>
          </div>
        </div>
      </div>
    </>
  );
}
